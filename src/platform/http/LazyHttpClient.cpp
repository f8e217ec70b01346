#include "platform/http/LazyHttpClient.h"

#include <dlfcn.h>

#include "platform/Log.h"

namespace zorbel {
namespace {

#define ZORBEL_STRINGIFY_(x) #x
#define ZORBEL_STRINGIFY(x) ZORBEL_STRINGIFY_(x)

using Entry = WaitableHttpClient* (*)(const HttpSettings*, const HttpPost*);

}  // namespace

std::vector<std::filesystem::path> LazyHttpClient::DefaultFolders() {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) folders.push_back(self.parent_path());
    folders.emplace_back(ZORBEL_MODULE_DIR);
    return folders;
}

LazyHttpClient::LazyHttpClient(HttpSettings settings, HttpPost post,
                               std::vector<std::filesystem::path> folders)
    : settings_(settings), post_(std::move(post)), folders_(std::move(folders)) {}

// Requests still running are cut off by the client; their callbacks are not run.
LazyHttpClient::~LazyHttpClient() = default;

void LazyHttpClient::Load() {
    tried_ = true;
    std::string why;
    for (const std::filesystem::path& folder : folders_) {
        const std::filesystem::path file = folder / ZORBEL_HTTP_MODULE_FILE;
        std::error_code ec;
        if (folder.empty() || !std::filesystem::exists(file, ec)) continue;
        // Never closed: the client's threads and answers may live until the end.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            why = error ? error : file.string() + " cannot be loaded";
            continue;
        }
        auto entry =
            reinterpret_cast<Entry>(dlsym(handle, ZORBEL_STRINGIFY(ZORBEL_HTTP_MODULE_ENTRY)));
        if (!entry) {
            why = file.string() + " has no client in it";
            continue;
        }
        client_.reset(entry(&settings_, &post_));
        return;
    }
    if (why.empty()) why = std::string(ZORBEL_HTTP_MODULE_FILE) + " is not installed";
    failure_ = "the HTTP module cannot be loaded: " + why;
    LogError(failure_ + "; web services stay unreachable");
}

void LazyHttpClient::PostForm(const std::string& url, const HttpForm& fields, Done done) {
    if (!tried_) Load();
    if (client_) {
        client_->PostForm(url, fields, std::move(done));
        return;
    }
    HttpResult result;
    result.error = failure_;
    post_([done = std::move(done), result] { done(result); });
}

void LazyHttpClient::WaitIdle() {
    if (client_) client_->WaitIdle();
}

}  // namespace zorbel
