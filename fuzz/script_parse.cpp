// Automation scripts: any text parses into commands and line-numbered errors, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zorbel::Script script = zorbel::ParseScript(text);
    int lastLine = 0;
    for (const zorbel::ScriptCommand& c : script.commands) {
        // Commands come in line order and their values stay in the documented bounds.
        if (c.line <= lastLine) std::abort();
        lastLine = c.line;
        if (c.op == zorbel::ScriptOp::Wait &&
            !(c.seconds >= 0 && c.seconds <= zorbel::kScriptMaxWaitSeconds)) {
            std::abort();
        }
        if (c.op == zorbel::ScriptOp::Frames &&
            (c.count < 1 || c.count > zorbel::kScriptMaxFrames)) {
            std::abort();
        }
    }
    for (const zorbel::ScriptError& e : script.errors) {
        if (e.line < 1 || e.reason.empty()) std::abort();
    }
    return 0;
}
