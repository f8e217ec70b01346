// What the page may ask the running game (its end-to-end test reads the saved state with it,
// as the desktop's scripts do with expect-key).
#include <emscripten.h>

#include <string>

#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "platform/Script.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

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

// Where the object at `path` (as scripts name it) is drawn, in the canvas's pixels: "x y width
// height active" (active 1 or 0); empty when it is missing or not drawn in a canvas. The page's
// test taps and drags where things are, as a player sees them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zorbel_drawn_rect(const char* path) {
    static std::string value;
    value.clear();
    const zorbel::engine::World* world = zorbel::engine::World::Current();
    if (!world || !path) return "";
    std::string why;
    const auto rect = zorbel::DrawnRect(*world, path, why);
    if (!rect) return "";
    const auto* object = zorbel::FindObjectByPath(*world, path, true);
    value = std::to_string(rect->x) + " " + std::to_string(rect->y) + " " +
            std::to_string(rect->width) + " " + std::to_string(rect->height) + " " +
            (object && object->activeInHierarchy() ? "1" : "0");
    return value.c_str();
}
