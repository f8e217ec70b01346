/*
 * Holds the current writing system as one process-wide value, Default until set, and gives each
 * value a readable name.
 */
#include "platform/WritingSystem.h"

#include <atomic>

namespace zorbel {

const char* WritingSystemName(WritingSystem writing) {
    switch (writing) {
        case WritingSystem::SimplifiedChinese:
            return "simplified Chinese";
        case WritingSystem::TraditionalChinese:
            return "traditional Chinese";
        default:
            return "default";
    }
}

}  // namespace zorbel

namespace zorbel::Platform {
namespace {

// Atomic so that threads may set and read it at once; relaxed order suffices because no other data
// is published through it.
std::atomic<WritingSystem> gWriting{WritingSystem::Default};

}  // namespace

void SetWritingSystem(WritingSystem writing) {
    gWriting.store(writing, std::memory_order_relaxed);
}

WritingSystem CurrentWritingSystem() {
    return gWriting.load(std::memory_order_relaxed);
}

}  // namespace zorbel::Platform
