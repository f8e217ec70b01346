#pragma once
// A web server on 127.0.0.1 for the HTTP client tests.
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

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

}  // namespace zorbel::testing
