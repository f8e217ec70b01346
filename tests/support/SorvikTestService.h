#pragma once
// A local stand-in for the store's two web services (cpp-httplib on 127.0.0.1, on a port the
// system picks). It reads the form fields in the order they came, checks their names and
// order and the MD5 token, records every request and answers as the test set it up: an
// update notice (forced, optional, none), the same version, an unreadable body, an answer
// without "result", each gift-code result, an answer that never comes in time, or a
// connection dropped in the middle of the answer.
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zorbel::testing {

enum class ServiceAnswer {
    Normal,      // the JSON body set below
    Unreadable,  // a body that is no JSON
    Slow,        // waits slowSeconds before answering
    Dropped,     // sends the headers, then closes the connection
};

struct ServiceRequest {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;  // in the order sent
    bool orderOk = false;
    bool tokenOk = false;
    std::string Field(const std::string& name) const {
        for (const auto& [n, v] : fields) {
            if (n == name) return v;
        }
        return {};
    }
};

class SorvikTestService {
public:
    static constexpr const char* kCheckUpdatePath = "/sorvik/gave/api/ApiGameActionV2.php";
    static constexpr const char* kActivityKeyPath = "/sorvik/admincdkey/codesapi.php";

    SorvikTestService(std::string checkUpdateKey, std::string activityKeyTag);
    ~SorvikTestService();
    SorvikTestService(const SorvikTestService&) = delete;
    SorvikTestService& operator=(const SorvikTestService&) = delete;

    int port() const { return port_; }
    std::string CheckUpdateUrl() const;
    std::string ActivityKeyUrl() const;

    // ----- what the update check answers (a bad token or field order: code "102"). Set
    // while the server may be answering, so each goes through the lock.
    void SetUpdateAnswer(ServiceAnswer answer);
    void SetUpdateBody(std::string body);
    // A body with code "100" and these result fields.
    static std::string UpdateBody(const std::string& force, const std::string& version,
                                  const std::string& tip);

    // ----- what the gift-code service answers (a bad token or field order: code "102")
    void SetGiftAnswer(ServiceAnswer answer);
    void SetGiftCode(std::string code);

    // How long a slow answer waits.
    void SetSlowSeconds(double seconds);

    std::vector<ServiceRequest> Requests() const;
    // Waits up to `seconds` until `count` requests have come.
    bool WaitForRequests(size_t count, double seconds) const;

private:
    void Handle(const httplib::Request& req, httplib::Response& res, bool update);
    void Answer(ServiceAnswer kind, const std::string& body, httplib::Response& res);

    std::string key_;
    std::string tag_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<ServiceRequest> requests_;
    ServiceAnswer updateAnswer_ = ServiceAnswer::Normal;
    std::string updateBody_;
    ServiceAnswer giftAnswer_ = ServiceAnswer::Normal;
    std::string giftCode_ = "100";
    double slowSeconds_ = 10;
    bool stopping_ = false;
};

}  // namespace zorbel::testing
