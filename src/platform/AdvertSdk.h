#pragma once
// The advert SDK the ad adapters talk to: advert objects per unit id for rewarded
// videos, interstitials and banners, loaded with a request and shown on demand.
//
// Threads: every call is made on the game's main loop. Events (and the completion of
// Initialize) are delivered on ANOTHER thread, the SDK's own; a listener must hand them
// over to the main loop and must not call back into the SDK from there.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdEvent { Loaded, FailedToLoad, Opening, FailedToShow, Closed, EarnedReward };
const char* AdEventName(AdEvent event);

enum class AdSize { Banner, LargeBanner, SmartBanner };
enum class AdPosition { Top, Bottom };

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

struct AdRequestConfiguration {
    enum class ChildDirected { Unspecified, Yes, No };
    ChildDirected childDirected = ChildDirected::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// The network's public unit ids that always serve test adverts.
struct AdTestUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string native;
};

// Called on the SDK's thread with the event and, for failures, a one-line reason.
using AdListener = std::function<void(AdEvent event, std::string_view detail)>;

class Advert {
public:
    virtual ~Advert() = default;
    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;
    // Loaded or FailedToLoad follows.
    virtual void Load(const AdRequest& request) = 0;
    // Full-screen formats: Opening, then (EarnedReward and) Closed, or FailedToShow.
    // Banners: shown once loaded.
    virtual void Show() = 0;
    // Banners only: off screen, kept loaded.
    virtual void Hide() {}
    // No event is delivered once this has returned.
    virtual void Destroy() = 0;
};

class AdvertSdk {
public:
    virtual ~AdvertSdk() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void SetIOSAppPauseOnBackground(bool pause) = 0;
    virtual AdTestUnits PublicTestUnits() const = 0;

    virtual std::shared_ptr<Advert> CreateRewarded(std::string unitId, AdListener listener) = 0;
    virtual std::shared_ptr<Advert> CreateInterstitial(std::string unitId, AdListener listener) = 0;
    virtual std::shared_ptr<Advert> CreateBanner(std::string unitId, AdSize size,
                                                 AdPosition position, AdListener listener) = 0;
};

// The installed SDK, or null (adverts are then off). The setter does not take ownership.
AdvertSdk* GetAdvertSdk();
void SetAdvertSdk(AdvertSdk* sdk);

}  // namespace zorbel
