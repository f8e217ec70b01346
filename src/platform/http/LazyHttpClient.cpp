/*
 * Forwards requests to a client created by a module that is loaded at the first PostForm, or
 * answers them with the stored failure. tried_ and client_ have no lock, so calls belong on one
 * thread.
 */
#include "platform/http/LazyHttpClient.h"

#include "platform/Log.h"
#include "platform/ModuleLoader.h"

namespace zorbel {
namespace {

#define ZORBEL_STRINGIFY_(x) #x
// The extra step expands the argument first, so the lookup gets "zorbel_make_http_client" and not
// the macro's name.
#define ZORBEL_STRINGIFY(x) ZORBEL_STRINGIFY_(x)

using Entry = WaitableHttpClient* (*)(const HttpSettings*, const HttpPost*);

}  // namespace

LazyHttpClient::LazyHttpClient(HttpSettings settings, HttpPost post,
                               std::vector<std::filesystem::path> folders)
    : settings_(settings), post_(std::move(post)), folders_(std::move(folders)) {}

// Requests still running are cut off by the client; their callbacks are not run.
LazyHttpClient::~LazyHttpClient() = default;

void LazyHttpClient::Load() {
    // Set before the attempt, so a failed load is not repeated.
    tried_ = true;
    std::string why;
    if (auto entry = reinterpret_cast<Entry>(FindModuleEntry(
            folders_, ZORBEL_HTTP_MODULE_FILE, ZORBEL_STRINGIFY(ZORBEL_HTTP_MODULE_ENTRY), why))) {
        client_.reset(entry(&settings_, &post_));
        return;
    }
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
    // Sent through post_ like a real answer.
    post_([done = std::move(done), result] { done(result); });
}

void LazyHttpClient::WaitIdle() {
    if (client_) client_->WaitIdle();
}

}  // namespace zorbel
