/*
 * Sends forms with the browser's fetch and hands each result to the caller's callback by way of
 * post. PostForm packs the body, the callback and a shared alive flag into a heap Request that
 * travels as the fetch's userData; Finish, reached on success and on error alike, builds the
 * result, closes the fetch and deletes the Request. The client may be destroyed while requests
 * run: its flag turns false and later answers are dropped.
 */
#include "platform/web/FetchHttpClient.h"

#include <emscripten/fetch.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/Log.h"

namespace zorbel {
namespace {

struct Request {
    std::string body;
    HttpClient::Done done;
    FetchHttpClient::Post post;
    std::shared_ptr<bool> alive;
};

void Finish(emscripten_fetch_t* fetch, bool answered) {
    auto* request = static_cast<Request*>(fetch->userData);
    HttpResult result;
    // Status 0 means that no HTTP answer came. A 404 arrives through onerror but has a status, so
    // it counts as transported and keeps its body.
    result.transportOk = answered && fetch->status != 0;
    result.status = result.transportOk ? fetch->status : 0;
    if (result.transportOk) {
        if (fetch->data && fetch->numBytes > 0)
            result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    } else {
        // The browser tells no reason (refused, CORS, TLS and timeouts look alike).
        result.error = fetch->statusText[0] ? fetch->statusText : "no answer from the server";
    }
    // Closing frees the fetch with its data and status text, so both are copied before.
    emscripten_fetch_close(fetch);
    if (*request->alive) {
        request->post(
            [done = std::move(request->done), result = std::move(result)] { done(result); });
    }
    delete request;
}

}  // namespace

FetchHttpClient::FetchHttpClient(double totalTimeoutSeconds, Post post)
    : timeoutSeconds_(totalTimeoutSeconds), post_(std::move(post)) {}

FetchHttpClient::~FetchHttpClient() {
    *alive_ = false;
}

std::string FetchHttpClient::EncodeForm(const HttpForm& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        for (const std::string* part : {&name, &value}) {
            // Unsigned, because isalnum must not get negative values. For example "a b&" becomes
            // "a+b%26", and a UTF-8 letter becomes one %XX per byte.
            for (unsigned char c : *part) {
                if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                    out += static_cast<char>(c);
                } else if (c == ' ') {
                    out += '+';
                } else {
                    char hex[4];
                    std::snprintf(hex, sizeof hex, "%%%02X", c);
                    out += hex;
                }
            }
            if (part == &name) out += '=';
        }
    }
    return out;
}

void FetchHttpClient::PostForm(const std::string& url, const HttpForm& fields, Done done) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        LogError("web request to '" + url + "' refused: only http and https are allowed");
        // The refusal goes through post too, so callers get it the same way as an answer.
        post_([done = std::move(done)] {
            HttpResult result;
            result.error = "unsupported address";
            done(result);
        });
        return;
    }
    // The fetch only points at the body, so the Request must own it until Finish runs.
    auto* request = new Request{EncodeForm(fields), std::move(done), post_, alive_};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    static const char* headers[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    attr.requestHeaders = headers;
    attr.requestData = request->body.data();
    attr.requestDataSize = request->body.size();
    attr.timeoutMSecs = static_cast<unsigned long>(timeoutSeconds_ * 1000);
    attr.userData = request;
    attr.onsuccess = [](emscripten_fetch_t* f) { Finish(f, true); };
    attr.onerror = [](emscripten_fetch_t* f) { Finish(f, f->status != 0); };
    emscripten_fetch(&attr, url.c_str());
}

}  // namespace zorbel
