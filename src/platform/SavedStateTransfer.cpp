/*
 * Keeps one pointer, not owned and null until set, so callers must check it.
 */
#include "platform/SavedStateTransfer.h"

namespace zorbel {
namespace {
SavedStateTransfer* gTransfer = nullptr;
}  // namespace

SavedStateTransfer* GetSavedStateTransfer() {
    return gTransfer;
}

void SetSavedStateTransfer(SavedStateTransfer* transfer) {
    gTransfer = transfer;
}

}  // namespace zorbel
