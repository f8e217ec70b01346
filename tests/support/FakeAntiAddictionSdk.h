#pragma once
// An anti-addiction SDK that notes every call in order, with codes delivered to the
// listener from a thread of the test's own, as the store's library may.
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AntiAddictionSdk.h"

namespace zorbel::testing {

class FakeAntiAddictionSdk final : public AntiAddictionSdk {
public:
    struct Activity final : FcmActivity {
        std::vector<std::string>* calls = nullptr;
        void finish() override { calls->push_back("finish"); }
    };

    FakeAntiAddictionSdk() { activity.calls = &calls; }

    FcmActivity& currentActivity() override { return activity; }
    void initSDK(FcmActivity& a, const FcmParameters& p, std::shared_ptr<FcmListener> l) override {
        calls.push_back("initSDK");
        initActivity = &a;
        parameters = p;
        listener = std::move(l);
    }
    void setDebug(bool debug) override {
        calls.push_back(debug ? "setDebug(true)" : "setDebug(false)");
    }
    std::optional<FcmUser> getUser() override {
        calls.push_back("getUser");
        return FcmUser{"player-1", false};
    }
    void releaseSDK() override { calls.push_back("releaseSDK"); }
    void exitLaunchActivity() override { calls.push_back("exit"); }

    // Calls the listener on a thread that is not the caller's and waits for it.
    void DeliverFromOtherThread(int32_t code, const std::string& msg = "") {
        std::shared_ptr<FcmListener> l = listener;
        std::thread t([l, code, msg] {
            if (l) l->onFcm(code, msg);
        });
        t.join();
    }

    Activity activity;
    std::vector<std::string> calls;
    FcmActivity* initActivity = nullptr;
    std::optional<FcmParameters> parameters;
    std::shared_ptr<FcmListener> listener;
};

}  // namespace zorbel::testing
