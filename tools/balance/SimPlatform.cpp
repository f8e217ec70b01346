/*
 * Gives the simulated game its storage, time and chance without touching the disk or the system
 * clock. Settings live in a map of typed values, time moves only when Advance is called, and
 * random numbers come from an engine kept between draws.
 */
#include "SimPlatform.h"

#include <cmath>

namespace zorbel::balance {

int32_t SimStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    // A value stored as another type reads as the default, just like a missing key.
    if (it == values_.end() || !std::holds_alternative<int32_t>(it->second)) return defaultValue;
    return std::get<int32_t>(it->second);
}

void SimStore::SetInt(std::string_view key, int32_t value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

std::string SimStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(it->second);
}

void SimStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&it->second)) {
        text->assign(value);
    } else {
        it->second = std::string(value);
    }
}

bool SimStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

namespace {
// 2027-01-01 00:00 in ticks since 0001-01-01: 739981 days.
constexpr int64_t kStartTicks = 739981LL * 86400 * kTicksPerSecond;
}  // namespace

SimClock::SimClock() : ticks_(kStartTicks) {}

void SimClock::Advance(double seconds) {
    // Rounds to the nearest tick; cutting off instead would lose a fraction on each small step and
    // let the clock fall behind.
    ticks_ += static_cast<int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range gives its lower end without a draw. The distribution includes both ends,
    // hence the - 1: Range(0, 3) yields 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int32_t> dist(minInclusive, maxExclusive - 1);
    return dist(engine_);
}

}  // namespace zorbel::balance
