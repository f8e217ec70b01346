// Speed of the coin amount type: arithmetic runs every tick for every farm and line,
// the text form and the parser on every counter refresh and save.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <random>
#include <string>

#include "economy/BigAmount.h"

namespace zorbel {
namespace {

constexpr std::size_t kCount = 1024;  // a power of two: the index wraps with a mask

// Amounts as the game meets them: near magnitudes mostly, now and then a far one.
std::array<BigAmount, kCount> MakeAmounts(unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> coefficient(0.01, 999.99);
    std::uniform_int_distribution<int> magnitude(0, 40);
    std::array<BigAmount, kCount> out;
    for (BigAmount& a : out) a = BigAmount(coefficient(rng), magnitude(rng));
    return out;
}

std::array<double, kCount> MakeNumbers(unsigned seed, double low, double high) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> number(low, high);
    std::array<double, kCount> out;
    for (double& x : out) x = number(rng);
    return out;
}

void Add(benchmark::State& state) {
    const auto a = MakeAmounts(1);
    const auto b = MakeAmounts(2);
    std::size_t i = 0;
    for (auto _ : state) {
        BigAmount r = a[i] + b[i];
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(Add);

void Compare(benchmark::State& state) {
    const auto a = MakeAmounts(3);
    const auto b = MakeAmounts(4);
    std::size_t i = 0;
    for (auto _ : state) {
        bool r = a[i] >= b[i];
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(Compare);

void Multiply(benchmark::State& state) {
    const auto a = MakeAmounts(5);
    const auto x = MakeNumbers(6, 0.5, 2000.0);
    std::size_t i = 0;
    for (auto _ : state) {
        BigAmount r = a[i] * x[i];
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(Multiply);

void ToString(benchmark::State& state) {
    // Half plain coins (magnitude 0), half with a name.
    auto a = MakeAmounts(7);
    const auto plain = MakeNumbers(8, 0.01, 999.99);
    for (std::size_t k = 0; k < kCount; k += 2) a[k] = BigAmount(plain[k]);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = a[i].ToString();
        benchmark::DoNotOptimize(s);
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(ToString);

void TryParse(benchmark::State& state) {
    auto a = MakeAmounts(9);
    const auto plain = MakeNumbers(10, 0.01, 999.99);
    for (std::size_t k = 0; k < kCount; k += 2) a[k] = BigAmount(plain[k]);
    std::array<std::string, kCount> texts;
    for (std::size_t k = 0; k < kCount; ++k) texts[k] = a[k].ToString();
    std::size_t i = 0;
    for (auto _ : state) {
        BigAmount r;
        bool ok = BigAmount::TryParse(texts[i], r);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(TryParse);

// Yardstick: the standard library writing one double with two decimals.
void ToCharsTwoDecimals(benchmark::State& state) {
    const auto x = MakeNumbers(11, 0.01, 999.99);
    char buf[32];
    std::size_t i = 0;
    for (auto _ : state) {
        auto r = std::to_chars(buf, buf + sizeof(buf), x[i], std::chars_format::fixed, 2);
        benchmark::DoNotOptimize(r.ptr);
        benchmark::ClobberMemory();
        i = (i + 1) & (kCount - 1);
    }
}
BENCHMARK(ToCharsTwoDecimals);

}  // namespace
}  // namespace zorbel

BENCHMARK_MAIN();
