/*
 * Serves two POST routes on a local port from a thread of its own, and answers each request as the
 * test has set it up. Both routes lead to Handle, which parses the form, checks field order and
 * token, records the request and passes the chosen answer to Answer. The test's thread and the
 * server's handlers share the settings and the request list under one mutex. The condition
 * variable wakes both a test waiting for requests and a slow answer that must end because the
 * service is being destroyed.
 */
#include "support/SorvikTestService.h"

#include <chrono>

#include "platform/Md5.h"

namespace zorbel::testing {
namespace {

// Splits an application/x-www-form-urlencoded body, keeping the order.
std::vector<std::pair<std::string, std::string>> Fields(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    // An empty body gives no fields. A trailing '&' gives one more field with an empty name, since
    // start then equals the size: "a=1&" yields two fields, which InOrder counts as one too many.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string part = body.substr(start, end - start);
        const size_t eq = part.find('=');
        // Decoding comes after the split, so an encoded '&' or '=' inside a value does not cut it.
        // A part without '=' is all name, with an empty value.
        const std::string name = httplib::detail::decode_url(part.substr(0, eq), true);
        const std::string value =
            eq == std::string::npos ? "" : httplib::detail::decode_url(part.substr(eq + 1), true);
        out.emplace_back(name, value);
        start = end + 1;
    }
    return out;
}

bool InOrder(const std::vector<std::pair<std::string, std::string>>& fields,
             std::initializer_list<const char*> names) {
    // An extra or a missing field fails here, which also keeps the index below within range.
    if (fields.size() != names.size()) return false;
    size_t i = 0;
    for (const char* n : names) {
        if (fields[i++].first != n) return false;
    }
    return true;
}

}  // namespace

SorvikTestService::SorvikTestService(std::string checkUpdateKey, std::string activityKeyTag)
    : key_(std::move(checkUpdateKey)), tag_(std::move(activityKeyTag)) {
    // Both routes are registered before the thread starts to listen, so no request can arrive
    // ahead of its handler.
    server_.Post(kCheckUpdatePath, [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req, res, true);
    });
    server_.Post(kActivityKeyPath, [this](const httplib::Request& req, httplib::Response& res) {
        Handle(req, res, false);
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    // Bound already: connections wait in the backlog until the thread accepts them.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing to a server that is not listening yet.
    while (!server_.is_running()) std::this_thread::yield();
}

SorvikTestService::~SorvikTestService() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so that a slow answer either sees the flag when it checks or is
        // already waiting when notified. Otherwise stopping could last as long as the slow wait.
        stopping_ = true;
    }
    changed_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void SorvikTestService::SetUpdateAnswer(ServiceAnswer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    updateAnswer_ = answer;
}

void SorvikTestService::SetUpdateBody(std::string body) {
    std::lock_guard<std::mutex> lock(mutex_);
    updateBody_ = std::move(body);
}

void SorvikTestService::SetGiftAnswer(ServiceAnswer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    giftAnswer_ = answer;
}

void SorvikTestService::SetGiftCode(std::string code) {
    std::lock_guard<std::mutex> lock(mutex_);
    giftCode_ = std::move(code);
}

void SorvikTestService::SetSlowSeconds(double seconds) {
    // A slow answer reads this when its wait begins, so a wait already running keeps its old
    // length.
    std::lock_guard<std::mutex> lock(mutex_);
    slowSeconds_ = seconds;
}

std::string SorvikTestService::CheckUpdateUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + kCheckUpdatePath;
}

std::string SorvikTestService::ActivityKeyUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + kActivityKeyPath;
}

std::string SorvikTestService::UpdateBody(const std::string& force, const std::string& version,
                                          const std::string& tip) {
    return R"({"code":"100","result":{"msg":"ok","download_url":"https://example.invalid/z.apk",)"
           R"("force_update":")" +
           force + R"(","tiptxt":")" + tip + R"(","last_client_version":")" + version + R"("}})";
}

void SorvikTestService::Handle(const httplib::Request& req, httplib::Response& res, bool update) {
    ServiceRequest r;
    r.path = req.path;
    r.fields = Fields(req.body);
    if (update) {
        r.orderOk = InOrder(r.fields, {"gameid", "ac", "ts", "token"});
        // With gameid 7, ts 5 and key K the hashed text is "#7&K*5|". The comparison is exact, so
        // the letter case of the hex digits counts.
        r.tokenOk = r.Field("token") ==
                    Md5Hex("#" + r.Field("gameid") + "&" + key_ + "*" + r.Field("ts") + "|");
    } else {
        r.orderOk = InOrder(r.fields, {"ac", "ts", "key", "gid", "secure", "device", "token"});
        // With tag T, ts 5 and key A the hashed text is "#T5|A$".
        r.tokenOk =
            r.Field("token") == Md5Hex("#" + tag_ + r.Field("ts") + "|" + r.Field("key") + "$");
    }
    const bool valid = r.orderOk && r.tokenOk;
    ServiceAnswer kind;
    std::string body;
    {
        // The settings are copied out and the lock released before Answer, which takes the same
        // mutex again for a slow answer.
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer goes out and whether valid or not, so WaitForRequests may
        // return before the client has its reply.
        requests_.push_back(r);
        kind = update ? updateAnswer_ : giftAnswer_;
        body = update ? updateBody_ : R"({"code":")" + giftCode_ + R"(","msg":"m"})";
    }
    changed_.notify_all();
    // A bad request gets code 102 at once, even when a slow, unreadable or dropped answer is set.
    if (!valid) {
        kind = ServiceAnswer::Normal;
        body = R"({"code":"102","msg":"token"})";
    }
    Answer(kind, body, res);
}

void SorvikTestService::Answer(ServiceAnswer kind, const std::string& body,
                               httplib::Response& res) {
    switch (kind) {
        case ServiceAnswer::Normal:
            res.set_content(body, "application/json");
            return;
        case ServiceAnswer::Unreadable:
            res.set_content("<html>502 Bad Gateway</html>", "text/html");
            return;
        case ServiceAnswer::Slow: {
            std::unique_lock<std::mutex> lock(mutex_);
            // The wait gives up the mutex, so setters and other requests go on meanwhile. Each new
            // request also notifies this variable; the condition sends the wait back to sleep
            // unless the service is stopping.
            changed_.wait_for(lock, std::chrono::duration<double>(slowSeconds_),
                              [this] { return stopping_; });
            res.set_content(body, "application/json");
            return;
        }
        case ServiceAnswer::Dropped:
            // The headers promise a body that never comes.
            res.set_content_provider(1000, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
    }
}

std::vector<ServiceRequest> SorvikTestService::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A copy, because handlers may append to the list after the lock is gone.
    return requests_;
}

bool SorvikTestService::WaitForRequests(size_t count, double seconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The count covers all requests since the service was made, not since this call. Returns at
    // once when it is already reached, and false when the time runs out.
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return requests_.size() >= count; });
}

}  // namespace zorbel::testing
