#pragma once
// The program's HTTP client: the one of the HTTP module, loaded when the first request is
// made (after the first frames, on the main loop). A module that cannot be loaded answers
// every request with a transport failure saying why, and the log has one line.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/ModuleLoader.h"
#include "platform/http/HttpModule.h"

namespace zorbel {

class LazyHttpClient final : public WaitableHttpClient {
public:
    // The module is looked for in `folders`, in order (default: beside the program, then
    // where the build put it).
    LazyHttpClient(HttpSettings settings, HttpPost post,
                   std::vector<std::filesystem::path> folders = ModuleFolders());
    ~LazyHttpClient() override;
    LazyHttpClient(const LazyHttpClient&) = delete;
    LazyHttpClient& operator=(const LazyHttpClient&) = delete;

    void PostForm(const std::string& url, const HttpForm& fields, Done done) override;
    void WaitIdle() override;
    // Why the module could not be loaded; empty before the first request or once loaded.
    const std::string& Failure() const { return failure_; }

private:
    void Load();

    HttpSettings settings_;
    HttpPost post_;
    std::vector<std::filesystem::path> folders_;
    bool tried_ = false;
    std::unique_ptr<WaitableHttpClient> client_;
    std::string failure_;
};

}  // namespace zorbel
