#pragma once
// A plain in-memory store for the fuzz targets that load saved values.
#include <map>
#include <string>
#include <variant>

#include "platform/KeyValueStore.h"

namespace zorbel::fuzz {

class FuzzStore final : public KeyValueStore {
public:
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
    void Clear() { values_.clear(); }

private:
    std::map<std::string, std::variant<int32_t, std::string>> values_;
};

}  // namespace zorbel::fuzz
