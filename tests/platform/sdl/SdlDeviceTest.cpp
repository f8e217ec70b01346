/*
 * Drives the SDL device without a desktop and checks what each request leaves behind: a link is
 * logged and remembered, a clipboard text is kept, a toast lands in the queue the device was
 * given. The log lines are read from infos and errors, which the fixture collects. The link filter
 * is checked alone first, because OpenLink returns false and logs an error for an address the
 * filter refuses.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Toasts.h"
#include "support/PlatformFixture.h"

namespace zorbel {
namespace {

using SdlDeviceTest = testing::PlatformFixture;

// A file address is refused in any letter case; a missing scheme, nothing on one side of the colon
// or a line break inside also fails.
TEST(LinkTest, OnlyAddressesWithASchemeAndNoLocalFilesAreOpened) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"mailto:team@example.org", true},
        {"market://details?id=zorbel", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"example.org", false},
        {"-h", false},
        {":nothing", false},
        {"https:", false},
        {"https://a\nb", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOpenableLink(c.url), c.ok) << c.url;
}

TEST_F(SdlDeviceTest, HeadlessLinksAreLoggedNotOpened) {
    SdlDevice device(nullptr, true);
    EXPECT_TRUE(device.OpenLink("https://example.org/a"));
    EXPECT_EQ(device.LastLink(), "https://example.org/a");
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("https://example.org/a"), std::string::npos);

    EXPECT_FALSE(device.OpenLink("file:///etc/passwd"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("file:///etc/passwd"), std::string::npos);
}

TEST_F(SdlDeviceTest, ClipboardKeepsTheTextWithoutADesktop) {
    SdlDevice device(nullptr, true);
    device.SetClipboard("兑换码 ABC-123");
    EXPECT_EQ(device.Clipboard(), "兑换码 ABC-123");
}

TEST_F(SdlDeviceTest, ToastsFromAnyThreadReachTheQueue) {
    Toasts toasts;
    SdlDevice device(&toasts, true);
    std::thread other([&] { device.Toast("青少年模式已开启"); });
    // Joining first guarantees the toast was sent before Current looks for it.
    other.join();
    const auto shown = toasts.Current(0.0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "青少年模式已开启");
}

TEST_F(SdlDeviceTest, LanguageFollowsTheUsersLocale) {
    const char* saved = std::getenv("LANGUAGE");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards saved
    // only tells whether the variable was set at all.
    const std::string before = saved ? saved : "";
    SdlDevice device(nullptr, true);
    // The device already exists here, so Language has to read the locale on each call. The first
    // entry of the list wins.
    setenv("LANGUAGE", "zh_TW:en_US", 1);
    EXPECT_EQ(device.Language(), SystemLanguage::ChineseTraditional);
    setenv("LANGUAGE", "en_GB", 1);
    EXPECT_EQ(device.Language(), SystemLanguage::English);
    if (saved) {
        setenv("LANGUAGE", before.c_str(), 1);
    } else {
        unsetenv("LANGUAGE");
    }
}

}  // namespace
}  // namespace zorbel
