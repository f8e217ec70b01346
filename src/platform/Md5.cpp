/*
 * Computes MD5 digests of bytes in memory or of a file's contents and returns them as hexadecimal
 * text. Both public functions drive one Md5State in the same order: construct it, check ok(), call
 * Update for the data, then Finish once. That class has two bodies with the same interface, chosen
 * by __EMSCRIPTEN__, so a change to one may need its match in the other.
 */
#include "platform/Md5.h"

#ifdef __EMSCRIPTEN__
// The browser build calls OpenSSL's plain MD5 functions: the EVP interface would link its whole
// default provider (every digest and cipher, most of a megabyte of the page's wasm).
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#else
#include <openssl/evp.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zorbel {
namespace {

// unique_ptr calls its deleter only for a non-null pointer, so fclose is not reached when fopen
// fails.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Each byte gives two digits, high half first: 0xAF becomes "af", so a 16-byte digest gives 32
// characters.
std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        text[2 * i] = kDigits[digest[i] >> 4];
        text[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return text;
}

// One digest under way; ok() is false when it could not be started.
class Md5State {
public:
#ifdef __EMSCRIPTEN__
    Md5State() : ok_(MD5_Init(&ctx_) == 1) {}
    bool ok() const {
        return ok_;
    }
    bool Update(const void* data, size_t size) {
        return MD5_Update(&ctx_, data, size) == 1;
    }
    std::optional<std::string> Finish() {
        unsigned char digest[MD5_DIGEST_LENGTH];
        if (MD5_Final(digest, &ctx_) != 1) return std::nullopt;
        return Hex(digest, MD5_DIGEST_LENGTH);
    }

private:
    MD5_CTX ctx_{};
    bool ok_;
#else
    Md5State() : ctx_(EVP_MD_CTX_new()) {
        // Dropping the context when the start fails lets ok() cover both failures with one null
        // test. Update and Finish use the pointer unchecked, so callers test ok() first.
        if (ctx_ && EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1) ctx_.reset();
    }
    bool ok() const {
        return ctx_ != nullptr;
    }
    bool Update(const void* data, size_t size) {
        return EVP_DigestUpdate(ctx_.get(), data, size) == 1;
    }
    std::optional<std::string> Finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx_.get(), digest, &length) != 1) return std::nullopt;
        return Hex(digest, length);
    }

private:
    struct CtxDeleter {
        void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_MD_CTX, CtxDeleter> ctx_;
#endif
};

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5State md5;
    if (!md5.ok() || !md5.Update(bytes.data(), bytes.size())) return {};
    return md5.Finish().value_or(std::string());
}

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path, std::string& error) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open '" + path.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    Md5State md5;
    if (!md5.ok()) {
        error = "MD5 digest is not available";
        return std::nullopt;
    }
    unsigned char buffer[64 * 1024];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        if (n > 0 && !md5.Update(buffer, n)) {
            error = "MD5 digest failed";
            return std::nullopt;
        }
        // A short count means end of file or a read error. A file of exactly 65536 bytes fills the
        // buffer once, then a second read returns 0 and ends the loop.
        if (n < sizeof buffer) break;
    }
    // Without this test a read that broke off midway would yield the digest of only the first
    // part.
    if (std::ferror(file.get())) {
        error = "cannot read '" + path.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    auto digest = md5.Finish();
    if (!digest) error = "MD5 digest failed";
    return digest;
}

}  // namespace zorbel
