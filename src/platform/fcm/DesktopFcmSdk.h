#pragma once
// The anti-addiction SDK on the desktop, standing in for the store's Android library. It
// has no sign-in screens of its own: after initSDK it reports the result codes of the
// configuration, each after its delay, and any code handed to Inject (the automation's
// way in). Every code reaches the listener on the binding's own worker thread, as the
// real library's may.
//
//   DesktopFcmSdk fcm(DesktopFcmSettings::FromConfig(config), [&loop] { return loop.Now(); });
//   SetAntiAddictionSdk(&fcm);
//
// Code 100 signs the desktop player in (getUser answers from then on); 1002 and 1001
// switch its teen mode on and off.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AntiAddictionSdk.h"

namespace zorbel {

class Config;

struct DesktopFcmCode {
    int32_t code = 0;
    std::string msg;
    double afterSeconds = 0;  // from initSDK
};

struct DesktopFcmSettings {
    std::vector<DesktopFcmCode> codes;
    std::string userId = "desktop-player";

    // "fcm.desktop.codes" (a list of {"code", "msg", "after"}) and "fcm.desktop.userId"; a
    // bad entry is logged and skipped.
    static DesktopFcmSettings FromConfig(const Config& config);
};

class DesktopFcmSdk final : public AntiAddictionSdk {
public:
    // Seconds of a steady clock; tests pass their own and call WaitIdle() after moving it.
    using TimeSource = std::function<double()>;

    explicit DesktopFcmSdk(DesktopFcmSettings settings = {}, TimeSource now = {});
    // Stops the worker; codes not yet delivered are dropped.
    ~DesktopFcmSdk() override;
    DesktopFcmSdk(const DesktopFcmSdk&) = delete;
    DesktopFcmSdk& operator=(const DesktopFcmSdk&) = delete;

    FcmActivity& currentActivity() override { return activity_; }
    // A second start while started is refused (logged).
    void initSDK(FcmActivity& activity, const FcmParameters& parameters,
                 std::shared_ptr<FcmListener> listener) override;
    void setDebug(bool debug) override;
    std::optional<FcmUser> getUser() override;
    void releaseSDK() override;
    void exitLaunchActivity() override;

    // Reports `code` from the worker thread as soon as it can; false (logged) when the
    // SDK is not started.
    bool Inject(int32_t code, std::string msg);
    // Inject on the installed SDK (the automation scripts' way in); false with the reason
    // when it is not a desktop one or is not started.
    static bool InjectIntoInstalled(int32_t code, std::string msg, std::string& why);
    // Returns once every code due by now has been delivered.
    void WaitIdle();

    // What the game did with it (any thread).
    bool started() const;
    std::optional<FcmParameters> parameters() const;
    int getUserCalls() const;
    bool released() const;
    bool launchActivityClosed() const;
    bool activityFinished() const;

private:
    struct Task {
        double due;
        uint64_t seq;
        uint64_t generation;
        int32_t code;
        std::string msg;
    };
    static bool Later(const Task& a, const Task& b);

    class DesktopActivity final : public FcmActivity {
    public:
        explicit DesktopActivity(DesktopFcmSdk& owner) : owner_(owner) {}
        void finish() override;

    private:
        DesktopFcmSdk& owner_;
    };

    // Caller holds mutex_.
    void Schedule(double delay, int32_t code, std::string msg);
    bool Idle() const;
    void Run();
    void Deliver(const Task& task);

    const DesktopFcmSettings settings_;
    TimeSource now_;
    DesktopActivity activity_{*this};

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Task> tasks_;  // a heap, earliest first
    uint64_t seq_ = 0;
    uint64_t generation_ = 0;  // a release drops what an earlier start scheduled
    bool stop_ = false;
    bool running_ = false;
    bool started_ = false;
    bool debug_ = false;
    bool signedIn_ = false;
    bool teenMode_ = false;
    bool released_ = false;
    bool launchActivityClosed_ = false;
    bool activityFinished_ = false;
    int getUserCalls_ = 0;
    std::optional<FcmParameters> parameters_;

    // Held while a code is delivered, so releaseSDK waits for a delivery in progress.
    std::mutex deliverMutex_;
    std::shared_ptr<FcmListener> listener_;

    std::thread worker_;
};

}  // namespace zorbel
