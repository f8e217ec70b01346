// The page: one tab plays (the page's Web Locks), and a tab has no window of its own to
// raise; there is no one to ask.
#include "platform/SecondStart.h"

namespace zorbel {

std::unique_ptr<SecondStartListener> ListenForSecondStarts(const std::filesystem::path&) {
    return nullptr;
}

bool AskRunningGameForward(const std::filesystem::path&) {
    return false;
}

}  // namespace zorbel
