#pragma once
// A store over a map of saved values held elsewhere (an import being checked, a fuzz input):
// the game's load checks read and mend them as they would the real store. Nothing is written
// anywhere else.
#include <string>
#include <string_view>

#include "platform/KeyValueStore.h"
#include "platform/SqliteStore.h"

namespace zorbel {

class EntriesStore : public KeyValueStore {
public:
    explicit EntriesStore(SqliteStore::Entries& values) : values_(values) {}
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        const auto it = values_.find(std::string(key));
        const int32_t* v = it == values_.end() ? nullptr : std::get_if<int32_t>(&it->second);
        return v ? *v : defaultValue;
    }
    void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = values_.find(std::string(key));
        const std::string* v =
            it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
        return v ? *v : std::string(defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
    void BeginBatch() override {}
    void EndBatch() override {}

private:
    SqliteStore::Entries& values_;
};

}  // namespace zorbel
