// Time stamps of the saved state: a text that reads as a time prints back to itself,
// and a time accepted on load lies in the span of the game's clock.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/FuzzStore.h"
#include "ui/StoredValues.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zorbel::fuzz::FuzzStore store;
    static const bool installed = [] {
        zorbel::SetLogToStderr(false);
        zorbel::Platform::SetStore(&store);
        return true;
    }();
    (void)installed;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int64_t value = 0;
    if (zorbel::StoredValues::ParseTime(text, value)) {
        const std::string printed = std::to_string(value);
        int64_t again = 0;
        if (!zorbel::StoredValues::ParseTime(printed, again) || again != value) std::abort();
    }
    store.SetString("offlineStartTime", text);
    int64_t loaded = -1;
    if (zorbel::StoredValues::ReadTime("offlineStartTime", loaded) &&
        (loaded < 0 || loaded > zorbel::StoredValues::kLatestTime))
        std::abort();
    return 0;
}
