#include <gtest/gtest.h>

#include "platform/Device.h"

namespace zorbel {
namespace {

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

TEST(DeviceTest, ReachabilityCanBeAskedRepeatedly) {
    // Whatever the machine's network, the answer is stable and asking does not fail.
    const bool first = HasNetworkInterface();
    EXPECT_EQ(HasNetworkInterface(), first);
}

}  // namespace
}  // namespace zorbel
