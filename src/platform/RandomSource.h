#pragma once
// Uniform random integers for every draw the game makes.
#include <cstdint>
#include <random>

namespace zorbel {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
};

class SystemRandom final : public RandomSource {
public:
    SystemRandom() : engine_(std::random_device{}()) {}
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        if (maxExclusive <= minInclusive) return minInclusive;
        std::uniform_int_distribution<int32_t> dist(minInclusive, maxExclusive - 1);
        return dist(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace zorbel
