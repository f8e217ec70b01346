#pragma once
// Which saved values have no row among the saved keys (ui/SavedKeys.h), or hold the other
// kind than their row says: a test that plays writes, then asks.
#include <string>
#include <variant>
#include <vector>

#include "support/MemoryStore.h"
#include "ui/StoredValues.h"

namespace zorbel::testing {

inline std::vector<std::string> UndeclaredKeys(const MemoryStore::Values& values) {
    std::vector<std::string> undeclared;
    for (const auto& [key, value] : values) {
        const StoredValues::Declared d = StoredValues::Find(key);
        const bool integer = std::holds_alternative<int32_t>(value);
        if (!d.row) {
            undeclared.push_back(key);
        } else if ((d.row->form == SavedForm::Integer) != integer) {
            undeclared.push_back(key + " (holds " + (integer ? "an integer" : "a text") + ")");
        }
    }
    return undeclared;
}

}  // namespace zorbel::testing
