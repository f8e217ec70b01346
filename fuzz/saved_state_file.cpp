// Saved-state files given to --import: whatever the text, reading it either refuses it or
// gives values that print back to the same file, and the load checks run on them without
// a crash or an overflow, leaving values that a second check keeps as they are.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/SavedStateFile.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/FuzzStore.h"

namespace {

class FixedClock final : public zorbel::DeviceClock {
public:
    int64_t LocalTicks() const override { return 638400000000000000; }  // in the year 2024
    int64_t UtcOffsetSeconds() const override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorbel;
    static fuzz::FuzzStore store;
    static FixedClock clock;
    static const bool installed = [] {
        SetLogToStderr(false);
        Platform::SetStore(&store);
        Platform::SetClock(&clock);
        return true;
    }();
    (void)installed;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SqliteStore::Entries values;
    std::string error;
    if (!SavedStateFile::FromJson(text, values, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    SqliteStore::Entries again;
    if (!SavedStateFile::FromJson(SavedStateFile::ToJson(values), again, error) || again != values)
        std::abort();
    SavedStateFile::CheckAsLoaded(values);
    // What the checks leave is valid: checking it again changes nothing.
    SqliteStore::Entries checked = values;
    SavedStateFile::CheckAsLoaded(checked);
    if (checked != values) std::abort();
    return 0;
}
