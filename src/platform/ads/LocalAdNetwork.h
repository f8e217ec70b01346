#pragma once
// A local advert network: the advert SDK of this build. It serves house adverts for the
// studio's other titles. Loading takes a configurable time on the network's own worker
// thread and can be set to fail; a shown advert covers the screen (AdOverlay draws it)
// with a countdown and a close button. A rewarded video pays only when the countdown ran
// out before the player closed it; closing early pays nothing; Closed always follows.
//
// Every event is delivered on the worker thread, as a real SDK would.
//
//   LocalAdNetwork network(LocalAdSettings::FromConfig(config));
//   SetAdvertSdk(&network);
//   AdOverlay overlay(network);   // drawn and fed pointer input by the main loop
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdvertSdk.h"

namespace zorbel {

class Config;

struct LocalAdSettings {
    double loadSeconds = 1.0;   // time from Load to Loaded
    bool failLoad = false;      // every load ends in FailedToLoad
    double watchSeconds = 5.0;  // countdown of a full-screen advert

    // "ads.local.loadSeconds", "ads.local.failLoad", "ads.local.watchSeconds"; a negative
    // or unreadable value is logged and the default kept.
    static LocalAdSettings FromConfig(const Config& config);
};

// What a house advert shows: a title's name, its one-line pitch and its icon file (empty:
// a drawn placeholder).
struct HouseAdvert {
    std::string name;
    std::string pitch;
    std::string iconFile;
    std::string link;  // the title's store page, opened by the call to action
};

// What the advert screen says around a house advert; the app gives them in the player's
// language. "{0}" in rewardIn is the seconds left.
struct AdScreenTexts {
    std::string label = "广告";
    std::string action = "立即试玩";
    std::string rewardIn = "{0} 秒后获得奖励";
    std::string rewarded = "已获得奖励";
};

class LocalAdNetwork final : public AdvertSdk {
public:
    // Seconds of a steady clock; tests pass their own and call WaitIdle() after moving it.
    using TimeSource = std::function<double()>;

    explicit LocalAdNetwork(LocalAdSettings settings = {}, TimeSource now = {});
    // Stops the worker; events not yet delivered are dropped.
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void Initialize(std::function<void()> onComplete) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void SetIOSAppPauseOnBackground(bool) override {}
    AdTestUnits PublicTestUnits() const override;
    std::shared_ptr<Advert> CreateRewarded(std::string unitId, AdListener listener) override;
    std::shared_ptr<Advert> CreateInterstitial(std::string unitId, AdListener listener) override;
    std::shared_ptr<Advert> CreateBanner(std::string unitId, AdSize size, AdPosition position,
                                         AdListener listener) override;

    // The adverts shown in turn; without any, a plain studio advert.
    void SetHouseAdverts(std::vector<HouseAdvert> adverts);

    // What is on screen (main thread).
    struct Screen {
        uint64_t showId = 0;  // new for every show
        AdFormat format = AdFormat::Rewarded;
        HouseAdvert house;
        double watchSeconds = 0;
        AdPosition position = AdPosition::Bottom;  // banners
    };
    std::optional<Screen> FullScreen() const;
    std::optional<Screen> Banner() const;
    // Ends the full-screen advert: EarnedReward (a rewarded video watched to the end),
    // then Closed, both from the worker thread.
    void CloseFullScreen(bool watchedToEnd);

    // The advert screen's own texts, and what its call to action does (both main thread;
    // the handler gets the advert on screen).
    void SetScreenTexts(AdScreenTexts texts) { screenTexts_ = std::move(texts); }
    const AdScreenTexts& ScreenTexts() const { return screenTexts_; }
    void SetActionHandler(std::function<void(const HouseAdvert&)> handler) {
        actionHandler_ = std::move(handler);
    }
    // The call to action of the advert on screen was pressed.
    void ActOnFullScreen();

    // Returns once every event due by now has been delivered.
    void WaitIdle();
    double Now() const;
    const LocalAdSettings& settings() const;

private:
    struct Core;
    struct AdState;
    class LocalAdvert;

    std::shared_ptr<Advert> Create(AdFormat format, std::string unitId, AdListener listener,
                                   AdPosition position);
    void Run();

    std::shared_ptr<Core> core_;
    std::thread worker_;
    // Main thread only.
    AdScreenTexts screenTexts_;
    std::function<void(const HouseAdvert&)> actionHandler_;
};

}  // namespace zorbel
