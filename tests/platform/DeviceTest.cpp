/*
 * Checks three things asked of the machine: the language behind a locale tag, a system clock with
 * a bounded shift, and whether a network interface is present. The first two are driven with fixed
 * values, while the last is only compared with itself, since the answer depends on the machine.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Device.h"
#include "platform/DeviceClock.h"

namespace zorbel {
namespace {

// Letter case, the separator and the part after a dot do not matter. A script outweighs the
// region, so ZH-hant-CN is traditional, and a bare zh is simplified. Other stands for a real
// language without an entry of its own, Unknown for a tag that names none.
TEST(DeviceTest, LocalesMapToTheGamesLanguages) {
    const struct {
        const char* tag;
        SystemLanguage language;
    } cases[] = {
        {"zh-CN", SystemLanguage::ChineseSimplified},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-SG", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-HK", SystemLanguage::ChineseTraditional},
        {"zh_MO.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"ZH-hant-CN", SystemLanguage::ChineseTraditional},
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"ja_JP", SystemLanguage::Japanese},
        {"ko-KR", SystemLanguage::Korean},
        {"de_DE@euro", SystemLanguage::Other},
        {"C", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.tag), c.language)
            << c.tag << " gave " << SystemLanguageName(LanguageFromLocale(c.tag));
    }
}

TEST(DeviceTest, TheClockShiftStaysWithinTwoThousandYears) {
    constexpr int64_t kMax = SystemClock::kMaxOffsetSeconds;
    // The constructor cuts an offset that is too large down to the limit, unlike Shift, which
    // refuses it.
    SystemClock clock(INT64_MAX);
    EXPECT_EQ(clock.OffsetSeconds(), kMax);
    const int64_t far = clock.LocalTicks();  // no overflow on the way (UBSan)
    EXPECT_GT(far, SystemClock().LocalTicks());
    // Steps that would pass the limit are refused whole; steps inside it are taken.
    EXPECT_FALSE(clock.Shift(1));
    EXPECT_FALSE(clock.Shift(INT64_MAX));
    EXPECT_FALSE(clock.Shift(INT64_MIN));
    EXPECT_EQ(clock.OffsetSeconds(), kMax);
    // From +kMax a step of -2 x kMax lands exactly on -kMax, so both ends of the range are
    // allowed.
    EXPECT_TRUE(clock.Shift(-2 * kMax));
    EXPECT_EQ(clock.OffsetSeconds(), -kMax);
    EXPECT_GT(clock.LocalTicks(), 0) << "still after the year 1";
    EXPECT_FALSE(clock.Shift(-1));
}

TEST(DeviceTest, ReachabilityCanBeAskedRepeatedly) {
    // Whatever the machine's network, the answer is stable and asking does not fail.
    const bool first = HasNetworkInterface();
    EXPECT_EQ(HasNetworkInterface(), first);
}

}  // namespace
}  // namespace zorbel
