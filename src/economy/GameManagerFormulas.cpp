// The balance of the game: line output, line and farm prices. Each line is worth ten
// times the one before and each farm level 10^30 times more; prices follow the same
// powers of ten.
#include <array>

#include "economy/GameManager.h"

namespace zorbel {

namespace {
// Coins per second by line level 1..25.
constexpr std::array<float, 25> kBaseOutput = {
    5.6f,   9.36f,  13.5f,  17.06f, 38.2f,  45.5f,  52.5f,  58.0f,  66.0f,
    125.0f, 136.0f, 146.0f, 160.0f, 175.0f, 295.0f, 312.0f, 330.0f, 348.0f,
    367.0f, 386.0f, 405.0f, 424.0f, 443.0f, 462.0f, 712.0f};
// 10^r for r = -2..2, single precision.
constexpr std::array<float, 5> kTenPowers = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f};
}  // namespace

float GameManager::GetUnitOutPutBaseData(int32_t level) {
    if (level < 1 || level > static_cast<int32_t>(kBaseOutput.size())) return 5.5f;
    return kBaseOutput[static_cast<size_t>(level - 1)];
}

BigAmount GameManager::PowerOfTen(float c, int32_t e) {
    // Truncating division keeps c × 10^e exact in meaning for negative e as well.
    const int32_t q = e / 3;
    const int32_t r = e % 3;
    const float scaled = c * kTenPowers[static_cast<size_t>(r + 2)];
    return BigAmount(static_cast<double>(scaled), q);
}

BigAmount GameManager::OutPut(int32_t f, int32_t n, int32_t level) {
    return PowerOfTen(GetUnitOutPutBaseData(level), 10 * f + n);
}

BigAmount GameManager::OpenUse(int32_t f, int32_t n) {
    if (n <= 0) return BigAmount::Zero();
    BigAmount a = PowerOfTen(8000.0f, 10 * f);
    BigAmount b = PowerOfTen(6000.0f, 10 * f);
    for (int32_t step = 2; step <= n; ++step) {
        a = a * 10.0 + b * 10.0;
        b = b * 10.0;
    }
    return a;
}

BigAmount GameManager::UpgradeUse(int32_t f, int32_t n, int32_t level) {
    BigAmount a = PowerOfTen(120.0f, 10 * f);
    BigAmount b = a;
    for (int32_t step = 1; step <= n; ++step) {
        a = a * 10.0 + b * 10.0;
        b = b * 10.0;
    }
    return a * static_cast<double>(level);
}

BigAmount GameManager::FactoryOpenUse(int32_t f) {
    return PowerOfTen(6.21f, 10 * f + 3);
}

BigAmount GameManager::FactoryLevelUpUse(int32_t f) {
    return PowerOfTen(6.21f, 10 * f + 33);
}

}  // namespace zorbel
