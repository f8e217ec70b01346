#pragma once
// In-memory key-value store for tests: same semantics as the SQLite store, batches
// included. It can keep every committed state, so a test sees what a kill between
// any two commits would have left behind.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/KeyValueStore.h"

namespace zorbel::testing {

class MemoryStore final : public KeyValueStore {
public:
    using Values = std::map<std::string, std::variant<int32_t, std::string>>;

    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<int32_t>(it->second))
            return defaultValue;
        return std::get<int32_t>(it->second);
    }
    void SetInt(std::string_view key, int32_t value) override {
        values_[std::string(key)] = value;
        Written();
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        auto it = values_.find(std::string(key));
        if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
            return std::string(defaultValue);
        }
        return std::get<std::string>(it->second);
    }
    void SetString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
        Written();
    }
    bool HasKey(std::string_view key) const override { return values_.count(std::string(key)) > 0; }

    void BeginBatch() override { ++depth_; }
    void EndBatch() override {
        if (depth_ > 0 && --depth_ == 0 && dirty_) Commit();
    }

    size_t Size() const { return values_.size(); }
    void Clear() { values_.clear(); }
    const Values& All() const { return values_; }
    bool InBatch() const { return depth_ > 0; }

    // From now on every committed state is kept (and the ones kept before are dropped).
    void RecordCommits() {
        recording_ = true;
        commits_.clear();
    }
    const std::vector<Values>& Commits() const { return commits_; }

private:
    void Written() {
        dirty_ = true;
        if (depth_ == 0) Commit();
    }
    void Commit() {
        dirty_ = false;
        if (recording_) commits_.push_back(values_);
    }

    Values values_;
    int depth_ = 0;
    bool dirty_ = false;
    bool recording_ = false;
    std::vector<Values> commits_;
};

}  // namespace zorbel::testing
