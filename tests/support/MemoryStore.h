#pragma once
// In-memory key-value store for tests: same semantics as the SQLite store.
#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace zorbel::testing {

class MemoryStore final : public KeyValueStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<int32_t>(it->second))
            return defaultValue;
        return std::get<int32_t>(it->second);
    }
    void SetInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::string(defaultValue);
        }
        return std::get<std::string>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }

    size_t Size() const { return values_.size(); }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, std::variant<int32_t, std::string>> values_;
};

}  // namespace zorbel::testing
