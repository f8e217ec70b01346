#pragma once
// One player action, one commit: every store write made while a StoreTransaction
// lives is saved together when the outermost one ends, so a kill or crash in the
// middle of an action leaves the saved state as it was before it, never half-done.
// Scopes nest; an action that calls other actions opens one of its own anyway.
#include "platform/KeyValueStore.h"

namespace zorbel {

class StoreTransaction {
public:
    // On the installed store; does nothing when none is installed.
    StoreTransaction();
    explicit StoreTransaction(KeyValueStore& store);
    ~StoreTransaction();

    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore* store_;
};

}  // namespace zorbel
