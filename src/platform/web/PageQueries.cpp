// What the page may ask the running game (its end-to-end test reads the saved state with it,
// as the desktop's scripts do with expect-key).
#include <emscripten.h>

#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

// The saved value of `key` as text (a whole number for number keys); empty when unknown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorbel_saved_value(const char* key) {
    static std::string value;
    value.clear();
    if (!zorbel::Platform::HasStore() || !zorbel::Platform::Store().HasKey(key)) return "";
    constexpr std::string_view kNotText = "\x01";
    value = zorbel::Platform::Store().GetString(key, kNotText);
    if (value == kNotText) value = std::to_string(zorbel::Platform::Store().GetInt(key, 0));
    return value.c_str();
}
