/*
 * Names the scripts and keeps the current one in a single process-wide atomic, so threads may set
 * and read it without a data race.
 */
#include "platform/TextScript.h"

#include <atomic>

namespace zorbel {

const char* TextScriptName(TextScript script) {
    switch (script) {
        case TextScript::SimplifiedChinese:
            return "simplified Chinese";
        case TextScript::TraditionalChinese:
            return "traditional Chinese";
        default:
            return "default";
    }
}

}  // namespace zorbel

namespace zorbel::Platform {
namespace {

std::atomic<TextScript> gScript{TextScript::Default};

}  // namespace

void SetTextScript(TextScript script) {
    // Relaxed order is enough because the value stands alone; it does not publish other data.
    gScript.store(script, std::memory_order_relaxed);
}

TextScript CurrentTextScript() {
    return gScript.load(std::memory_order_relaxed);
}

}  // namespace zorbel::Platform
