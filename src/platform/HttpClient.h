#pragma once
// Form posts to web services. A request runs off the main loop; its result comes back on the
// main loop (through the engine's main-thread queue in this build), so the caller's routine
// simply waits across frames for it. The binding in this build is libcurl (http/).
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

// Form fields in the order they are sent.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
    bool transportOk = false;  // an answer came (whatever its status)
    std::string error;         // the transport's error text when none came
    long status = 0;           // HTTP status code; 0 without an answer
    std::string body;
};

class HttpClient {
public:
    using Done = std::function<void(const HttpResult&)>;
    virtual ~HttpClient() = default;
    // Posts `fields` URL-encoded to `url`; `done` runs once on the main loop.
    virtual void PostForm(const std::string& url, const HttpForm& fields, Done done) = 0;
};

// The installed client, or null (no web services then). The setter does not take ownership.
HttpClient* GetHttpClient();
void SetHttpClient(HttpClient* client);

}  // namespace zorbel
