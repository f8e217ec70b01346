// The build configuration: any text either parses or gives one error line; reading values
// by dotted paths taken from the input never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Config.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (zorbel::SetLogToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto config = zorbel::Config::Parse(text, "fuzz.json", error);
    if (!config) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    // Paths: the shipped ones, and every object key of the input as a path of its own.
    for (const char* path : {"title", "channel", "ads.rewardQueue", "links", "a.b.c", "", "."}) {
        config->GetString(path, "x");
        config->GetBool(path, true);
        config->GetInt(path, 7);
        config->GetDouble(path, 0.5);
        config->Has(path);
    }
    for (const auto& [key, value] : config->Root().items()) {
        config->GetString(key);
        config->GetInt(key);
        if (value.is_object()) {
            for (const auto& [inner, unused] : value.items()) {
                config->GetDouble(key + "." + inner);
                config->Find(key + "." + inner);
            }
        }
    }
    return 0;
}
