/*
 * Takes the place of the HTTP client for as long as the object lives: posted forms pile up in a
 * list, and the test later picks one by index and runs its callback on its own thread.
 */
#pragma once
// An HTTP client that keeps every request unanswered until the test answers it.
#include <string>
#include <vector>

#include "platform/HttpClient.h"

namespace zorbel::testing {

class FakeHttpClient final : public HttpClient {
public:
    struct Request {
        std::string url;
        HttpForm fields;
        Done done;
        bool answered = false;
    };
    FakeHttpClient() { SetHttpClient(this); }
    ~FakeHttpClient() override { SetHttpClient(nullptr); }
    // A copy's destructor would also call SetHttpClient(nullptr), removing the client while the
    // first object is still in use.
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    void PostForm(const std::string& url, const HttpForm& fields, Done done) override {
        requests.push_back({url, fields, std::move(done)});
    }
    // Answers request `i` with status 200 and `body`.
    void Answer(size_t i, const std::string& body) {
        HttpResult r;
        r.transportOk = true;
        r.status = 200;
        r.body = body;
        Answer(i, r);
    }
    void Answer(size_t i, const HttpResult& result) {
        // at() throws for an index never posted, so the plain indexing below stays in range.
        requests.at(i).answered = true;
        if (requests[i].done) requests[i].done(result);
    }
    std::string Field(size_t i, const std::string& name) const {
        for (const auto& [n, v] : requests.at(i).fields) {
            if (n == name) return v;
        }
        return {};
    }

    std::vector<Request> requests;
};

}  // namespace zorbel::testing
