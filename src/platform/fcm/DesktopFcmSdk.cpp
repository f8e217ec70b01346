#include "platform/fcm/DesktopFcmSdk.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Config.h"
#include "platform/Log.h"

namespace zorbel {

namespace {

constexpr int32_t kSignedIn = 100;
constexpr int32_t kTeenModeOff = 1001;
constexpr int32_t kTeenModeOn = 1002;

}  // namespace

// Starts from the default settings, so a missing key keeps its default and a value that is not a
// list leaves no codes.
DesktopFcmSettings DesktopFcmSettings::FromConfig(const Config& config) {
    DesktopFcmSettings s;
    s.userId = config.GetString("fcm.desktop.userId", s.userId);
    const nlohmann::json* list = config.Find("fcm.desktop.codes");
    if (!list) return s;
    if (!list->is_array()) {
        LogError("config: 'fcm.desktop.codes' must be a list of {\"code\", \"msg\", \"after\"}");
        return s;
    }
    for (const auto& entry : *list) {
        const auto code = entry.is_object() ? entry.find("code") : entry.end();
        // The range is tested in 64 bits before the cast below narrows it: 2147483648 is refused
        // instead of turning into a negative code.
        const bool codeOk = code != entry.end() && code->is_number_integer() &&
                            code->get<int64_t>() >= INT32_MIN && code->get<int64_t>() <= INT32_MAX;
        double after = 0;
        bool afterOk = true;
        if (codeOk && entry.contains("after")) {
            afterOk = entry["after"].is_number();
            if (afterOk) after = entry["after"].get<double>();
            afterOk = afterOk && std::isfinite(after) && after >= 0;
        }
        // contains goes before [] because entry is const, and reading a missing key that way is
        // not allowed.
        const bool msgOk = !codeOk || !entry.contains("msg") || entry["msg"].is_string();
        if (!codeOk || !afterOk || !msgOk) {
            LogError("config: 'fcm.desktop.codes' entry " + entry.dump() +
                     " needs a whole \"code\", a text \"msg\" and \"after\" of 0 or more seconds; "
                     "skipped");
            continue;
        }
        s.codes.push_back(
            {static_cast<int32_t>(code->get<int64_t>()), entry.value("msg", std::string()), after});
    }
    return s;
}

// The standard heap keeps its greatest element in front, so ordering by "later" puts the earliest
// task there. Equal times fall back to seq: of two tasks due at 2.0 with seq 4 and 5, seq 4 goes
// first.
bool DesktopFcmSdk::Later(const Task& a, const Task& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

DesktopFcmSdk::DesktopFcmSdk(DesktopFcmSettings settings, TimeSource now)
    : settings_(std::move(settings)), now_(std::move(now)) {
    if (!now_) {
        const auto start = std::chrono::steady_clock::now();
        now_ = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
    // Started last, since Run calls now_ without testing it.
    worker_ = std::thread([this] { Run(); });
}

DesktopFcmSdk::~DesktopFcmSdk() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss the wake-up between testing stop_ and
        // going to sleep. A delivery already under way still ends before join returns.
        stop_ = true;
        tasks_.clear();
        wake_.notify_all();
        idle_.notify_all();
    }
    worker_.join();
}

void DesktopFcmSdk::Schedule(double delay, int32_t code, std::string msg) {
    // now_ runs with mutex_ held, so a time source must not call back into this object's locking
    // methods.
    tasks_.push_back({now_() + delay, seq_++, generation_, code, std::move(msg)});
    std::push_heap(tasks_.begin(), tasks_.end(), Later);
    wake_.notify_all();
}

bool DesktopFcmSdk::Idle() const {
    // running_ covers the task that has left the heap but whose listener call has not returned.
    return stop_ || (!running_ && (tasks_.empty() || tasks_.front().due > now_()));
}

void DesktopFcmSdk::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (tasks_.empty()) {
            idle_.notify_all();
            // No predicate is needed: the loop tests everything again after a spurious wake-up.
            wake_.wait(lock);
            continue;
        }
        const double wait = tasks_.front().due - now_();
        if (wait > 0) {
            idle_.notify_all();
            // The caller's clock may jump; look again at least every 50 ms.
            wake_.wait_for(lock, std::chrono::duration<double>(std::min(wait, 0.05)));
            continue;
        }
        // pop_heap only moves the earliest task to the back of the vector; the two lines below
        // take it out.
        std::pop_heap(tasks_.begin(), tasks_.end(), Later);
        Task task = std::move(tasks_.back());
        tasks_.pop_back();
        // Set before unlocking; otherwise WaitIdle could see an empty heap and return while the
        // listener is still to be called.
        running_ = true;
        lock.unlock();
        Deliver(task);
        lock.lock();
        running_ = false;
    }
    idle_.notify_all();
}

void DesktopFcmSdk::Deliver(const Task& task) {
    std::lock_guard delivering(deliverMutex_);
    {
        std::lock_guard lock(mutex_);
        // Released (or released and started again) since it was scheduled.
        if (task.generation != generation_ || !started_) return;
        // The state changes before the listener hears of it, so getUser called inside onFcm for
        // code 100 already returns the user.
        if (task.code == kSignedIn) signedIn_ = true;
        if (task.code == kTeenModeOn) teenMode_ = true;
        if (task.code == kTeenModeOff) teenMode_ = false;
    }
    if (listener_) listener_->onFcm(task.code, task.msg);
}

void DesktopFcmSdk::initSDK(FcmActivity&, const FcmParameters& parameters,
                            std::shared_ptr<FcmListener> listener) {
    // Taken because listener_ is replaced below, and Deliver reads it under this lock alone.
    std::lock_guard delivering(deliverMutex_);
    std::lock_guard lock(mutex_);
    if (started_) {
        LogError("anti-addiction (desktop): initSDK while started; ignored");
        return;
    }
    started_ = true;
    released_ = false;
    parameters_ = parameters;
    listener_ = std::move(listener);
    LogInfo("anti-addiction (desktop): started for game '" + parameters.gameId + "', " +
            std::to_string(settings_.codes.size()) + " code(s) configured");
    // Delays count from this call: with the clock at 10, an "after" of 1.5 is due at 11.5.
    for (const DesktopFcmCode& c : settings_.codes) Schedule(c.afterSeconds, c.code, c.msg);
}

void DesktopFcmSdk::setDebug(bool debug) {
    std::lock_guard lock(mutex_);
    debug_ = debug;
}

std::optional<FcmUser> DesktopFcmSdk::getUser() {
    std::lock_guard lock(mutex_);
    ++getUserCalls_;
    if (!started_ || !signedIn_) return std::nullopt;
    return FcmUser{settings_.userId, teenMode_};
}

void DesktopFcmSdk::releaseSDK() {
    {
        std::lock_guard lock(mutex_);
        // The worker may hold a task already off the heap, which clear cannot reach. The new
        // generation makes Deliver drop it, even if a new start comes before it gets there.
        ++generation_;
        tasks_.clear();
        started_ = false;
        signedIn_ = false;
        released_ = true;
        idle_.notify_all();
    }
    // Waits for a delivery in progress; none follows.
    std::lock_guard delivering(deliverMutex_);
    listener_.reset();
    LogInfo("anti-addiction (desktop): released");
}

void DesktopFcmSdk::exitLaunchActivity() {
    std::lock_guard lock(mutex_);
    launchActivityClosed_ = true;
    LogInfo("anti-addiction (desktop): launch activity closed");
}

void DesktopFcmSdk::DesktopActivity::finish() {
    std::lock_guard lock(owner_.mutex_);
    owner_.activityFinished_ = true;
    LogInfo("anti-addiction (desktop): the game's activity finished");
}

bool DesktopFcmSdk::Inject(int32_t code, std::string msg) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        LogError("anti-addiction (desktop): code " + std::to_string(code) +
                 " not delivered, the SDK is not started");
        return false;
    }
    // Due now, but still sent through the heap, so overdue tasks with an earlier time go first.
    Schedule(0, code, std::move(msg));
    return true;
}

bool DesktopFcmSdk::InjectIntoInstalled(int32_t code, std::string msg, std::string& why) {
    auto* sdk = dynamic_cast<DesktopFcmSdk*>(GetAntiAddictionSdk());
    if (!sdk) {
        why = "there is no desktop anti-addiction SDK";
        return false;
    }
    if (!sdk->Inject(code, std::move(msg))) {
        why = "the anti-addiction SDK is not started";
        return false;
    }
    return true;
}

// Must not be called from the listener: running_ stays true until onFcm returns, so the wait would
// not end.
void DesktopFcmSdk::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Nothing due: the worker need not be woken (in the browser a wait on the main thread spins).
    if (Idle()) return;
    // The worker may be asleep on an older clock reading; waking it makes it look at the time
    // again at once.
    wake_.notify_all();
    idle_.wait(lock, [this] { return Idle(); });
}

bool DesktopFcmSdk::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::optional<FcmParameters> DesktopFcmSdk::parameters() const {
    std::lock_guard lock(mutex_);
    return parameters_;
}

int DesktopFcmSdk::getUserCalls() const {
    std::lock_guard lock(mutex_);
    return getUserCalls_;
}

bool DesktopFcmSdk::released() const {
    std::lock_guard lock(mutex_);
    return released_;
}

bool DesktopFcmSdk::launchActivityClosed() const {
    std::lock_guard lock(mutex_);
    return launchActivityClosed_;
}

bool DesktopFcmSdk::activityFinished() const {
    std::lock_guard lock(mutex_);
    return activityFinished_;
}

}  // namespace zorbel
