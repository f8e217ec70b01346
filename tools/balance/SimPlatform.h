#pragma once
// The outside facilities of a simulated player: a store in memory (nothing of a simulated
// week is worth keeping), a device clock that the simulation moves, and a seeded random
// source, so that two runs of the same policy play the same game.
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/DeviceClock.h"
#include "platform/KeyValueStore.h"
#include "platform/RandomSource.h"

namespace zorbel::balance {

class SimStore final : public KeyValueStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void BeginBatch() override {}
    void EndBatch() override {}

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::variant<int32_t, std::string>, Hash, std::equal_to<>>
        values_;
};

class SimClock final : public DeviceClock {
public:
    // Starts at 2027-01-01 00:00, local time equal to UTC.
    SimClock();
    int64_t LocalTicks() const override { return ticks_; }
    int64_t UtcOffsetSeconds() const override { return 0; }
    void Advance(double seconds);

private:
    int64_t ticks_;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;

private:
    std::mt19937 engine_;
};

}  // namespace zorbel::balance
