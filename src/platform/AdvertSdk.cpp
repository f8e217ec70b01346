/*
 * Keeps the process-wide pointer to the installed advert SDK, null until one is set, and maps each
 * advert event to a fixed name.
 */
#include "platform/AdvertSdk.h"

namespace zorbel {
namespace {
AdvertSdk* gSdk = nullptr;
}  // namespace

const char* AdEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "Loaded";
        case AdEvent::FailedToLoad:
            return "FailedToLoad";
        case AdEvent::Opening:
            return "Opening";
        case AdEvent::FailedToShow:
            return "FailedToShow";
        case AdEvent::Closed:
            return "Closed";
        case AdEvent::EarnedReward:
            return "EarnedReward";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "?";
}

AdvertSdk* GetAdvertSdk() {
    return gSdk;
}

void SetAdvertSdk(AdvertSdk* sdk) {
    gSdk = sdk;
}

}  // namespace zorbel
