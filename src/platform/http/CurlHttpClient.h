#pragma once
// HTTP form posts with libcurl. Every request runs on a thread of its own with explicit
// connect and total timeouts, TLS certificate and host-name checks on and only http/https
// allowed; its result is handed to `post`, which puts it on the main loop (the engine's
// main-thread queue), where the caller's callback runs. A service that hangs is given up
// after the total timeout. Destruction cuts off requests still running and waits for their
// threads; their callbacks are not run.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

#include "platform/http/HttpModule.h"

namespace zorbel {

class CurlHttpClient final : public WaitableHttpClient {
public:
    using Post = std::function<void(std::function<void()>)>;

    CurlHttpClient(HttpSettings settings, Post post);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void PostForm(const std::string& url, const HttpForm& fields, Done done) override;

    // Blocks until no request is running (each ends by its timeouts at the latest) and its
    // result has been posted. Headless runs call it before each frame, so that an answer
    // reaches the game in the frame after its request, whatever the machine's speed.
    void WaitIdle() override;
    size_t InFlight() const;
    const HttpSettings& settings() const { return settings_; }

    // The fields as an application/x-www-form-urlencoded body, in order.
    static std::string EncodeForm(const HttpForm& fields);
    // Runs one request on the calling thread; `abort` cuts it off when it turns true.
    static HttpResult Perform(const HttpSettings& settings, const std::string& url,
                              const std::string& body, const std::atomic<bool>* abort);

private:
    struct Worker {
        std::thread thread;
        bool finished = false;
    };
    void JoinFinished();

    HttpSettings settings_;
    Post post_;
    std::atomic<bool> closing_{false};
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    std::list<Worker> workers_;
    size_t running_ = 0;
};

}  // namespace zorbel
