/*
 * Runs each form post as a blocking libcurl transfer on its own thread and passes the outcome to
 * post_. PostForm joins threads that have ended, encodes the fields, then starts a thread that
 * calls Perform, posts the callback and marks its entry finished. mutex_ guards the worker list
 * and running_, while the atomic closing_ both cuts off transfers and holds back callbacks.
 * Workers sit in a std::list because each thread keeps a pointer to its own entry, which must not
 * move.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

namespace zorbel {
namespace {

struct Transfer {
    std::string body;
    size_t limit = 0;
    bool tooLong = false;
    const std::atomic<bool>* abort = nullptr;
};

// Tests the size before storing, so body never grows past limit. With a limit of 1000 and 900
// bytes held, 100 more are accepted and 101 end the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (t->body.size() + bytes > t->limit) {
        t->tooLong = true;
        return 0;  // ends the transfer with a write error
    }
    t->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* t = static_cast<Transfer*>(user);
    // A nonzero return makes libcurl abort the transfer; a null abort flag lets it run on.
    return t->abort && t->abort->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

long Milliseconds(double seconds) {
    // Rounds to the nearest millisecond, 2.5 giving 2500. Below 0.0005 the result is 0, which
    // libcurl takes as no total limit.
    return static_cast<long>(seconds * 1000 + 0.5);
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpSettings settings, Post post)
    : settings_(settings), post_(std::move(post)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpClient::~CurlHttpClient() {
    closing_ = true;
    std::list<Worker> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The list is moved out so that the joins happen without mutex_, which each thread needs
        // for its last steps. Swapping keeps the entries in place, so the threads' pointers stay
        // valid.
        workers.swap(workers_);
    }
    for (Worker& w : workers) {
        if (w.thread.joinable()) w.thread.join();
    }
    curl_global_cleanup();
}

// Names and values are percent-encoded, so their own separators cannot split a field: a = "x y", b
// = "1&2" becomes a=x%20y&b=1%262.
std::string CurlHttpClient::EncodeForm(const HttpForm& fields) {
    std::string body;
    auto escape = [](const std::string& text) {
        char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    };
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += escape(name);
        body += '=';
        body += escape(value);
    }
    return body;
}

HttpResult CurlHttpClient::Perform(const HttpSettings& settings, const std::string& url,
                                   const std::string& body, const std::atomic<bool>* abort) {
    HttpResult result;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "the HTTP library could not start a request";
        return result;
    }
    Transfer transfer;
    transfer.limit = settings.maxBodyBytes;
    transfer.abort = abort;
    char errors[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    // libcurl does not copy this text; body has to live until the transfer ends.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, Milliseconds(settings.totalTimeoutSeconds));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Zorbel");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errors);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Without this libcurl does not call OnProgress, and abort would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode rc = curl_easy_perform(c);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    // Success here means only that an answer arrived whole: a 404 also counts, with its status and
    // body.
    if (rc == CURLE_OK) {
        result.transportOk = true;
        result.body = std::move(transfer.body);
    } else if (transfer.tooLong) {
        result.error =
            "the answer is longer than " + std::to_string(settings.maxBodyBytes) + " bytes";
    } else {
        result.error = errors[0] ? errors : curl_easy_strerror(rc);
    }
    return result;
}

void CurlHttpClient::JoinFinished() {
    std::list<Worker> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            auto next = std::next(it);
            // splice moves the entry to the other list, which is why next was taken beforehand.
            // The joins follow outside the lock, as a finished thread may still be letting go of
            // it.
            if (it->finished) done.splice(done.end(), workers_, it);
            it = next;
        }
    }
    for (Worker& w : done) w.thread.join();
}

void CurlHttpClient::PostForm(const std::string& url, const HttpForm& fields, Done done) {
    JoinFinished();
    std::string body = EncodeForm(fields);
    // Held until the thread object is stored, so the new thread cannot mark itself finished before
    // then.
    std::lock_guard<std::mutex> lock(mutex_);
    ++running_;
    Worker& worker = workers_.emplace_back();
    Worker* self = &worker;
    worker.thread =
        std::thread([this, self, url, body = std::move(body), done = std::move(done)]() mutable {
            HttpResult result = Perform(settings_, url, body, &closing_);
            // Posting comes before running_ goes down, so WaitIdle does not return ahead of the
            // result.
            if (!closing_ && post_) {
                post_([done = std::move(done), result = std::move(result)] {
                    if (done) done(result);
                });
            }
            std::lock_guard<std::mutex> l(mutex_);
            self->finished = true;
            --running_;
            idle_.notify_all();
        });
}

void CurlHttpClient::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0; });
}

size_t CurlHttpClient::InFlight() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

}  // namespace zorbel
