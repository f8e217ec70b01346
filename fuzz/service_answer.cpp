// The store services' answers: any body either reads as a record or as nothing, and any
// latest-version text gives a number without crashing.
#include <cstdint>
#include <string_view>

#include "app/SorvikManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto cud = zorbel::ReadCheckUpdateData(text); cud && cud->result) {
        zorbel::SorvikManager::LastVersionNumber(cud->result->last_client_version);
    }
    zorbel::ReadActivityKeyData(text);
    zorbel::SorvikManager::LastVersionNumber(text);
    return 0;
}
