/*
 * Builds the service settings in one pass. Links and secrets go through a helper that asks the
 * environment before the configuration; the timeouts go through another that reads the
 * configuration alone and replaces an out-of-range value with its default.
 */
#include "app/SorvikServiceSettings.h"

#include <cstdlib>

#include "platform/Config.h"
#include "platform/Log.h"

namespace zorbel {
namespace {

std::string Setting(const Config& config, const char* env, std::string_view path) {
    // A variable that is set but empty counts as unset, so it cannot blank out a configured value.
    if (const char* value = std::getenv(env); value && *value) return value;
    return config.GetString(path);
}

double Seconds(const Config& config, std::string_view path, double fallback) {
    const double value = config.GetDouble(path, fallback);
    // The negated test also catches NaN, which fails both comparisons. 0 is refused and 120 is
    // accepted.
    if (!(value > 0 && value <= 120)) {
        LogError("config: '" + std::string(path) + "' must be between 0 and 120 seconds; using " +
                 std::to_string(fallback));
        return fallback;
    }
    return value;
}

}  // namespace

SorvikServiceSettings SorvikServiceSettings::FromConfig(const Config& config) {
    SorvikServiceSettings s;
    s.checkUpdateUrl = Setting(config, "ZORBEL_CHECK_UPDATE_URL", "services.checkUpdateUrl");
    s.checkUpdateKey = Setting(config, "ZORBEL_CHECK_UPDATE_KEY", "services.checkUpdateKey");
    s.activityKeyUrl = Setting(config, "ZORBEL_ACTIVITY_KEY_URL", "services.activityKeyUrl");
    s.activityKeyTag = Setting(config, "ZORBEL_ACTIVITY_KEY_TAG", "services.activityKeyTag");
    s.connectTimeoutSeconds =
        Seconds(config, "services.connectTimeoutSeconds", kDefaultConnectTimeout);
    s.timeoutSeconds = Seconds(config, "services.timeoutSeconds", kDefaultTotalTimeout);
    return s;
}

}  // namespace zorbel
