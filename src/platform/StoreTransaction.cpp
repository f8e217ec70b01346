/*
 * Pairs one BeginBatch with one EndBatch over a scope; a null store_, when none is installed,
 * makes both ends do nothing.
 */
#include "platform/StoreTransaction.h"

#include "platform/Platform.h"

namespace zorbel {

StoreTransaction::StoreTransaction() : store_(Platform::HasStore() ? &Platform::Store() : nullptr) {
    if (store_) store_->BeginBatch();
}

StoreTransaction::StoreTransaction(KeyValueStore& store) : store_(&store) {
    store_->BeginBatch();
}

StoreTransaction::~StoreTransaction() {
    if (store_) store_->EndBatch();
}

}  // namespace zorbel
