#pragma once
// A plain in-memory store for the fuzz targets that load saved values.
#include "platform/EntriesStore.h"

namespace zorbel::fuzz {

struct FuzzValues {
    SqliteStore::Entries values;
};

class FuzzStore final : private FuzzValues, public EntriesStore {
public:
    FuzzStore() : EntriesStore(values) {}
    void Clear() { values.clear(); }
};

}  // namespace zorbel::fuzz
