#include "platform/Md5.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace zorbel {
namespace {

struct CtxDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Ctx = std::unique_ptr<EVP_MD_CTX, CtxDeleter>;

std::string Hex(const unsigned char* digest, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        text[2 * i] = kDigits[digest[i] >> 4];
        text[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    return text;
}

Ctx NewMd5Context() {
    Ctx ctx(EVP_MD_CTX_new());
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) ctx.reset();
    return ctx;
}

std::optional<std::string> Finish(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) return std::nullopt;
    return Hex(digest, length);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Ctx ctx = NewMd5Context();
    if (!ctx || EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return {};
    return Finish(ctx.get()).value_or(std::string());
}

std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path, std::string& error) {
    errno = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open '" + path.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    Ctx ctx = NewMd5Context();
    if (!ctx) {
        error = "MD5 digest is not available";
        return std::nullopt;
    }
    unsigned char buffer[64 * 1024];
    for (;;) {
        const size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        if (n > 0 && EVP_DigestUpdate(ctx.get(), buffer, n) != 1) {
            error = "MD5 digest failed";
            return std::nullopt;
        }
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        error = "cannot read '" + path.string() + "': " + std::strerror(errno);
        return std::nullopt;
    }
    auto digest = Finish(ctx.get());
    if (!digest) error = "MD5 digest failed";
    return digest;
}

}  // namespace zorbel
