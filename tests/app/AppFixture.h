/*
 * Lets a test build a facade or a bootstrap in a fresh world, fire advert events by hand and
 * advance the main loop with Step. The fakes record what they are asked and leave the outcome to
 * the test; only the SDK's initialisation completes by itself. Device, advert SDK and companion
 * are registered globally, so TearDown has to unregister them or the next test would inherit them.
 */
#pragma once
// An engine world with the in-memory platform services, a recording device and a fake
// advert SDK whose events a test fires from a thread of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ConsentDialog.h"
#include "app/Main.h"
#include "app/SDKManager.h"
#include "platform/AdvertSdk.h"
#include "platform/AndroidCompanion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "support/FakeDevice.h"
#include "support/PlatformFixture.h"

namespace zorbel::testing {

// Load and Show only count and never answer with an event, so the test alone decides which events
// come and in what order.
class FakeAdvert final : public Advert {
public:
    FakeAdvert(AdFormat f, std::string unit, AdListener l)
        : format_(f), unit_(std::move(unit)), listener_(std::move(l)) {}
    AdFormat format() const override { return format_; }
    const std::string& unitId() const override { return unit_; }
    void Load(const AdRequest& request) override {
        ++loads;
        lastRequest = request;
    }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // Delivers the event the way a network does: on a thread that is not the main one.
    void FireFromOtherThread(AdEvent event) {
        // Joining below makes the call synchronous: once it returns, the listener has run and
        // whatever it posted can be checked at once. A destroyed advert stays silent, so a test of
        // late events needs one that was merely dropped.
        std::thread t([this, event] {
            if (!destroyed && listener_) listener_(event, "");
        });
        t.join();
    }

    int loads = 0;
    int shows = 0;
    bool destroyed = false;
    AdRequest lastRequest;

private:
    AdFormat format_;
    std::string unit_;
    AdListener listener_;
};

class FakeAdvertSdk final : public AdvertSdk {
public:
    void Initialize(std::function<void()> onComplete) override {
        ++initializeCalls;
        // The callback runs off the main thread, yet has finished before Initialize returns, which
        // keeps tests free of timing.
        if (onComplete) std::thread(onComplete).join();
    }
    void SetRequestConfiguration(const AdRequestConfiguration& c) override { configuration = c; }
    void SetIOSAppPauseOnBackground(bool pause) override { pauseOnBackground = pause; }
    AdTestUnits PublicTestUnits() const override {
        return {"test/banner", "test/inter", "test/rewarded", "test/native"};
    }
    std::shared_ptr<Advert> CreateRewarded(std::string unit, AdListener l) override {
        return Make(AdFormat::Rewarded, std::move(unit), std::move(l));
    }
    std::shared_ptr<Advert> CreateInterstitial(std::string unit, AdListener l) override {
        return Make(AdFormat::Interstitial, std::move(unit), std::move(l));
    }
    // Size and position are discarded, so a test cannot check them through this fake.
    std::shared_ptr<Advert> CreateBanner(std::string unit, AdSize, AdPosition,
                                         AdListener l) override {
        return Make(AdFormat::Banner, std::move(unit), std::move(l));
    }

    std::vector<std::shared_ptr<FakeAdvert>> OfFormat(AdFormat f) const {
        std::vector<std::shared_ptr<FakeAdvert>> out;
        for (const auto& a : created) {
            if (a->format() == f) out.push_back(a);
        }
        return out;
    }
    // The most recently created rewarded advert, or null before the first. The raw pointer stays
    // good while `created` holds the advert; clearing the list may free it.
    FakeAdvert* LastRewarded() const {
        auto all = OfFormat(AdFormat::Rewarded);
        return all.empty() ? nullptr : all.back().get();
    }

    std::vector<std::shared_ptr<FakeAdvert>> created;
    int initializeCalls = 0;
    bool pauseOnBackground = false;
    AdRequestConfiguration configuration;

private:
    // The list and the caller share ownership, and the list keeps creation order. An advert that
    // the adapter drops therefore stays alive and can still fire.
    std::shared_ptr<Advert> Make(AdFormat f, std::string unit, AdListener l) {
        created.push_back(std::make_shared<FakeAdvert>(f, std::move(unit), std::move(l)));
        return created.back();
    }
};

// A consent dialog that remembers what it was shown with.
class FakeConsentDialog : public engine::Component, public ConsentDialog {
public:
    // Calls neither callback: a test plays the user by calling accept or refuse itself. Showing
    // the dialog again overwrites the labels and callbacks of the time before.
    void ShowPrivacyUI(std::string ok, std::string cancel, std::function<void()> onOk,
                       std::function<void()> onCancel) override {
        ++shown;
        okLabel = std::move(ok);
        cancelLabel = std::move(cancel);
        accept = std::move(onOk);
        refuse = std::move(onCancel);
    }
    int shown = 0;
    std::string okLabel;
    std::string cancelLabel;
    std::function<void()> accept;
    std::function<void()> refuse;
};

// The fixture neither creates nor registers one; a test passes its own to SetAndroidCompanion, and
// TearDown unregisters it. The channel is the empty text until the test sets it.
class FakeCompanion final : public AndroidCompanion {
public:
    std::string GetChannel() override { return channel; }
    void Share(std::string_view text) override { shared.emplace_back(text); }
    void OpenOnSorvik(std::string_view id) override { opened.emplace_back(id); }
    std::string channel;
    std::vector<std::string> shared;
    std::vector<std::string> opened;
};

class AppFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Platform::SetDevice(&device);
        SetAdvertSdk(&ads);
        // Created last, so that objects in the world find the device and the advert SDK already
        // registered.
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // Goes first, while the services are still registered, because objects being destroyed may
        // still use them. The rest undoes SetUp in reverse order.
        world.reset();
        SetAdvertSdk(nullptr);
        SetAndroidCompanion(nullptr);
        Platform::SetDevice(nullptr);
        PlatformFixture::TearDown();
    }

    // A facade on a root object, with the given flags and queue, not yet started.
    SDKManager* MakeFacade(std::vector<EADType> queue, bool admob = true, bool talvo = false) {
        auto* m = world->CreateObject("SDKManager")->AddComponent<SDKManager>();
        m->Admob = admob;
        m->GameTalvo = talvo;
        m->rewardVideoQueue = std::move(queue);
        // Enough for reward videos and interstitials. A test that needs a banner or native id
        // replaces the map before InitSdk.
        m->sdkDataSource = {{"admobAndroidRewardVideoID", "unit/rewarded"},
                            {"admobAndroidInterstitialID", "unit/inter"},
                            {"admobAndroidAppID", "app~1"}};
        return m;
    }
    // The bootstrap as the facade sees it; its own start (which opens the gate) runs only
    // when asked for.
    Main* MakeMain(EChannelType channel, EGameType title = EGameType::Zorbel, bool run = false) {
        auto* m = world->CreateObject("Main")->AddComponent<Main>();
        m->channelType = channel;
        m->gameType = title;
        m->SetEnabled(run);
        return m;
    }
    // One frame of a thirtieth of a second: a wait of one second takes about 30 calls.
    void Step() { world->Step(1.0f / 30); }
    bool Logged(const std::string& part) const {
        // Finds the part anywhere within a single line, case-sensitively. Info and error lines are
        // both searched, so a match does not tell the level.
        auto has = [&](const std::vector<std::string>& lines) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(part) != l.npos; });
        };
        return has(infos) || has(errors);
    }

    // Device and SDK are declared before the world, so members would be destroyed in the right
    // order even if the world were still there.
    FakeDevice device;
    FakeAdvertSdk ads;
    std::unique_ptr<engine::World> world;
};

}  // namespace zorbel::testing
