#pragma once
// A random source that returns scripted values (clamped into the asked range),
// then the lower bound once the script is used up.
#include <deque>

#include "platform/RandomSource.h"

namespace zorbel::testing {

class FakeRandom final : public RandomSource {
public:
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        int32_t v = minInclusive;
        if (!script_.empty()) {
            v = script_.front();
            script_.pop_front();
        }
        if (v < minInclusive) v = minInclusive;
        if (v >= maxExclusive) v = maxExclusive - 1;
        return v;
    }
    void Push(int32_t value) { script_.push_back(value); }

private:
    std::deque<int32_t> script_;
};

}  // namespace zorbel::testing
