// The libcurl binding against small local servers: what goes out, what comes back and when,
// and how failures read.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <vector>

#include "platform/http/CurlHttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

using testing::LocalServer;

// Holds a server's answer until the test opens it, so that a test can tell whether the
// client waited for the answer. As a backstop, should a test fail before opening it, it
// opens by itself after a minute.
class Gate {
public:
    void Wait() { opened_.wait_for(std::chrono::minutes(1)); }
    void Open() {
        if (!open_) {
            open_ = true;
            promise_.set_value();
        }
    }

private:
    std::promise<void> promise_;
    std::shared_future<void> opened_ = promise_.get_future().share();
    bool open_ = false;
};

// Opens the gate when the test ends; declared after the server, it opens before the server
// stops and waits for its handlers.
struct OpenedAtTheEnd {
    Gate& gate;
    ~OpenedAtTheEnd() { gate.Open(); }
};

// Runs requests against servers in the test's own process. Completions go into posted and wait
// there, so a test decides when they run and can check that none ran earlier. The clients are
// locals of the tests and go away before this queue does.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // The posted completions are kept, as the main loop's queue would, until RunPosted.
    CurlHttpClient MakeClient(HttpSettings settings = {}) {
        return CurlHttpClient(settings, posted.Poster());
    }
    void RunPosted() { posted.Run(); }
    // Posts and waits for the result, on the calling thread.
    HttpResult Post(CurlHttpClient& client, const std::string& url, const HttpForm& form = {}) {
        HttpResult result;
        bool done = false;
        client.PostForm(url, form, [&](const HttpResult& r) {
            result = r;
            done = true;
        });
        // The wait ends when the transfer is over, but by then the callback has merely been
        // queued, so done must still be false. It runs inside RunPosted, before this method
        // returns, which keeps its references to the locals valid.
        client.WaitIdle();
        EXPECT_FALSE(done) << "results wait for the main loop";
        RunPosted();
        EXPECT_TRUE(done);
        return result;
    }

    testing::PostedCalls posted;
};

TEST_F(CurlHttpClientTest, FieldsGoOutInOrderEncodedAndTheAnswerComesBackOnThePost) {
    std::string received;
    std::string contentType;
    LocalServer server([&](const httplib::Request& req, httplib::Response& res) {
        received = req.body;
        contentType = req.get_header_value("Content-Type");
        res.status = 404;
        res.set_content("{\"code\":\"none\"}", "application/json");
    });
    CurlHttpClient client = MakeClient();
    const HttpResult r =
        Post(client, server.Url(), {{"name", "a b&c=d"}, {"中文", "值"}, {"empty", ""}});
    // A space becomes %20 and not a plus sign, the separators & and = inside a value are escaped,
    // and other text goes out as its UTF-8 bytes. An empty value keeps its name and equals sign.
    EXPECT_EQ(received, "name=a%20b%26c%3Dd&%E4%B8%AD%E6%96%87=%E5%80%BC&empty=");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(r.transportOk) << "an answer came, whatever its status";
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "{\"code\":\"none\"}");
    EXPECT_TRUE(r.error.empty());
}

TEST_F(CurlHttpClientTest, TransportFailuresCarryTheirTextAndNoStatus) {
    int closedPort = 0;
    {
        LocalServer gone([](const httplib::Request&, httplib::Response&) {});
        closedPort = gone.port();
    }
    Gate later;
    LocalServer slow([&](const httplib::Request&, httplib::Response& res) {
        later.Wait();
        res.set_content("late", "text/plain");
    });
    const OpenedAtTheEnd answerLate{later};
    LocalServer huge([](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(2000, 'x'), "text/plain");
    });
    struct Case {
        std::string url;
        const char* words;
    };
    CurlHttpClient client = MakeClient({1, 0.5, 1000});
    for (const Case& c :
         {Case{"http://127.0.0.1:" + std::to_string(closedPort) + "/form", "onnect"},
          Case{slow.Url(), "timed out"}, Case{"ftp://127.0.0.1/form", "rotocol"},
          Case{huge.Url(), "longer than 1000 bytes"}}) {
        // The slow server answers only once the test ends: its "timed out" is the client's
        // total timeout, never the server's answer.
        const HttpResult r = Post(client, c.url, {{"a", "1"}});
        EXPECT_FALSE(r.transportOk) << c.url;
        EXPECT_NE(r.error.find(c.words), std::string::npos) << c.url << ": " << r.error;
        EXPECT_TRUE(r.body.empty());
    }
}

// A key and a certificate signed by itself, for 127.0.0.1.
void MakeSelfSigned(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This name belongs to the certificate and is not freed separately. Used below as the issuer
    // too, it makes the certificate its own issuer.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a later change would
    // make it invalid.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certFile.c_str(), "wb");
    PEM_write_X509(c, cert);
    std::fclose(c);
    FILE* k = std::fopen(keyFile.c_str(), "wb");
    // Without a cipher the key is written unencrypted, so the server can load it without a
    // password.
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST_F(CurlHttpClientTest, AServerWhoseCertificateIsNotTrustedIsRefused) {
    // Declared before the server, so the folder with the key and certificate is removed after the
    // server has gone.
    testing::TempFolder dir;
    const std::string cert = (dir / "cert.pem").string();
    const std::string key = (dir / "key.pem").string();
    MakeSelfSigned(cert, key);
    bool reached = false;
    LocalServer server(
        [&](const httplib::Request&, httplib::Response& res) {
            reached = true;
            res.set_content("secret", "text/plain");
        },
        std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    CurlHttpClient client = MakeClient();
    const HttpResult r = Post(client, server.Url("https"), {{"a", "1"}});
    EXPECT_FALSE(r.transportOk);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // The certificate is checked during the handshake, before the form is sent, so the server's
    // handler must not have run.
    EXPECT_FALSE(reached) << "nothing is sent to an unverified server";
}

TEST_F(CurlHttpClientTest, GoingAwayCutsOffARequestInFlightWithoutItsCallback) {
    Gate held;
    std::promise<void> arrival;
    std::atomic<bool> answered{false};
    LocalServer hung([&](const httplib::Request&, httplib::Response& res) {
        arrival.set_value();
        held.Wait();
        answered = true;
        res.set_content("late", "text/plain");
    });
    const OpenedAtTheEnd answerLate{held};
    bool called = false;
    {
        // Timeouts far beyond the gate's backstop: a client that waited for its request
        // would see the answer.
        CurlHttpClient client = MakeClient({120, 300});
        client.PostForm(hung.Url(), {{"a", "1"}}, [&](const HttpResult&) { called = true; });
        arrival.get_future().wait();
        EXPECT_EQ(client.InFlight(), 1u);
    }
    EXPECT_FALSE(answered) << "the client waited for the answer before going away";
    held.Open();
    RunPosted();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace zorbel
