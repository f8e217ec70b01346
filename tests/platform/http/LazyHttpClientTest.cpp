// The program's HTTP client, loaded from its module with the first request: that request
// and the later ones go out through it, and a missing module fails each request clearly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/http/LazyHttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

class LazyHttpClientTest : public testing::PlatformFixture {
protected:
    HttpPost Keep() { return posted.Poster(); }
    void RunPosted() { posted.Run(); }

    testing::PostedCalls posted;
};

TEST_F(LazyHttpClientTest, TheModuleLoadsWithTheFirstRequestAndCarriesEveryRequest) {
    std::vector<std::string> received;
    std::mutex receivedMutex;
    testing::LocalServer server([&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(receivedMutex);
        received.push_back(req.body);
        res.set_content("ok", "text/plain");
    });
    LazyHttpClient client({1, 2}, Keep());
    client.WaitIdle();  // nothing to wait for before a request
    std::vector<HttpResult> results;
    for (const char* n : {"1", "2"}) {
        client.PostForm(server.Url(), {{"n", n}},
                        [&](const HttpResult& r) { results.push_back(r); });
    }
    client.WaitIdle();
    EXPECT_TRUE(results.empty()) << "results wait for the main loop";
    RunPosted();
    ASSERT_EQ(results.size(), 2u);
    for (const HttpResult& r : results) {
        EXPECT_TRUE(r.transportOk) << r.error;
        EXPECT_EQ(r.body, "ok");
    }
    // Each request runs on a thread of its own: they may arrive in either order.
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received, (std::vector<std::string>{"n=1", "n=2"}));
    EXPECT_EQ(client.Failure(), "");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LazyHttpClientTest, WithoutItsModuleEveryRequestFailsSayingWhyAndTheLogHasOneLine) {
    testing::TempFolder empty;
    LazyHttpClient client({1, 2}, Keep(), {empty.Path()});
    std::vector<HttpResult> results;
    for (int i = 0; i < 3; ++i) {
        client.PostForm("http://127.0.0.1:9/form", {},
                        [&](const HttpResult& r) { results.push_back(r); });
    }
    client.WaitIdle();
    EXPECT_TRUE(results.empty()) << "failures come through the main loop too";
    RunPosted();
    ASSERT_EQ(results.size(), 3u);
    for (const HttpResult& r : results) {
        EXPECT_FALSE(r.transportOk);
        EXPECT_NE(r.error.find("libzorbel_http.so"), std::string::npos) << r.error;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("HTTP module cannot be loaded"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace zorbel
