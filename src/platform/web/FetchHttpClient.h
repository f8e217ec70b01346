#pragma once
// HTTP form posts through the browser's fetch (emscripten_fetch). The browser checks TLS and
// CORS itself; fetch knows only a total timeout. Results are handed to `post`, which puts
// them on the main loop, where the caller's callback runs. Requests still running when the
// client goes deliver nothing.
#include <functional>
#include <memory>
#include <string>

#include "platform/HttpClient.h"

namespace zorbel {

class FetchHttpClient final : public HttpClient {
public:
    using Post = std::function<void(std::function<void()>)>;

    FetchHttpClient(double totalTimeoutSeconds, Post post);
    ~FetchHttpClient() override;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;

    void PostForm(const std::string& url, const HttpForm& fields, Done done) override;

    // The fields as an application/x-www-form-urlencoded body, in order.
    static std::string EncodeForm(const HttpForm& fields);

private:
    double timeoutSeconds_;
    Post post_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zorbel
