#pragma once
// Where the store's two web services are and the secrets that sign their requests. None of
// these live in the source: they come from the environment or the configuration file
// ("services.*"), the environment first:
//
//   ZORBEL_CHECK_UPDATE_URL   services.checkUpdateUrl   link of the update check
//   ZORBEL_CHECK_UPDATE_KEY   services.checkUpdateKey   its signing key (16 letters and digits)
//   ZORBEL_ACTIVITY_KEY_URL   services.activityKeyUrl   link of the gift-code service
//   ZORBEL_ACTIVITY_KEY_TAG   services.activityKeyTag   its tag (3 letters and digits)
//
// and the HTTP timeouts "services.connectTimeoutSeconds" (3) and "services.timeoutSeconds" (5).
#include <string>

namespace zorbel {

class Config;

struct SorvikServiceSettings {
    static constexpr double kDefaultConnectTimeout = 3;
    static constexpr double kDefaultTotalTimeout = 5;

    std::string checkUpdateUrl;
    std::string checkUpdateKey;
    std::string activityKeyUrl;
    std::string activityKeyTag;
    double connectTimeoutSeconds = kDefaultConnectTimeout;
    double timeoutSeconds = kDefaultTotalTimeout;

    // Reads the configuration, then lets set environment variables replace its values.
    static SorvikServiceSettings FromConfig(const Config& config);
};

}  // namespace zorbel
