#pragma once
// The persistent key-value store of integers and texts that holds all progress.
// The game uses exactly these four operations; every write is durable when it returns,
// except inside a batch (see StoreTransaction), whose writes become durable together.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorbel {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Whether any value is stored under the key (tests and diagnostics).
    virtual bool HasKey(std::string_view key) const = 0;

    // Batches nest: the writes made between the outermost BeginBatch() and its EndBatch()
    // reach the durable copy in one commit at that EndBatch(), all of them or none. Reads
    // see every write at once. Use StoreTransaction rather than calling these.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
};

}  // namespace zorbel
