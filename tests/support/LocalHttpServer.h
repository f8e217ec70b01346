#pragma once
// A web server on 127.0.0.1 for the HTTP client tests, and the main loop's queue they post to.
#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorbel::testing {

// A server on 127.0.0.1 with one POST route, served from a thread of its own.
class LocalServer {
public:
    explicit LocalServer(httplib::Server::Handler handler,
                         std::unique_ptr<httplib::Server> server = nullptr)
        : server_(server ? std::move(server) : std::make_unique<httplib::Server>()) {
        server_->Post("/form", std::move(handler));
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() does nothing to a server that is not listening yet.
        while (!server_->is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        server_->stop();
        thread_.join();
    }
    std::string Url(const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/form";
    }
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// What a client posts back to the main loop, kept as the loop's queue would until Run.
class PostedCalls {
public:
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> fn) {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.push_back(std::move(fn));
        };
    }
    void Run() {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& fn : calls) fn();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace zorbel::testing
