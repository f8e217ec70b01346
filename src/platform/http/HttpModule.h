#pragma once
// libcurl and the libraries it brings would add a sixth to the program's start if the
// program were linked with them: the HTTP client lives in a module of its own
// (libzorbel_http.so), loaded when the first request is made (LazyHttpClient).
#include <functional>

#include "platform/HttpClient.h"

namespace zorbel {

struct HttpSettings {
    double connectTimeoutSeconds = 3;
    double totalTimeoutSeconds = 5;
    size_t maxBodyBytes = 1 << 20;  // a longer answer is cut off as an error
};

// A client whose requests can be waited for.
class WaitableHttpClient : public HttpClient {
public:
    // Blocks until no request is running (each ends by its timeouts at the latest) and its
    // result has been posted. Headless runs call it before each frame, so that an answer
    // reaches the game in the frame after its request, whatever the machine's speed.
    virtual void WaitIdle() = 0;
};

// Hands a result to the main loop.
using HttpPost = std::function<void(std::function<void()>)>;

}  // namespace zorbel

// The module's file name and its entry point: a function taking the settings and the post
// (by pointer) and returning a new client (zorbel::WaitableHttpClient*), owned by the caller.
#define ZORBEL_HTTP_MODULE_FILE "libzorbel_http.so"
#define ZORBEL_HTTP_MODULE_ENTRY zorbel_make_http_client
