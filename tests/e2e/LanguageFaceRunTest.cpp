// The real program switched to traditional Chinese on its settings screen: the menu's "研究",
// written alike in both languages, is drawn in the traditional face at once and again after
// a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "platform/SqliteStore.h"

namespace zorbel {
namespace {

using testing::Picture;
using testing::ProgramRun;

class LanguageFaceRunTest : public testing::ProgramFixture {
protected:
    // The label "研究" under the research button of the 450 x 800 window, inside its opaque
    // plate (the clouds behind the menu drift).
    static std::vector<Uint32> ResearchLabel(const std::string& shot) {
        const Picture picture(ShotsFolder() / shot);
        EXPECT_TRUE(picture.ok()) << shot;
        std::vector<Uint32> pixels;
        if (!picture.ok()) return pixels;
        for (int y = 102; y < 116; ++y) {
            for (int x = 118; x < 152; ++x) {
                const SDL_Color c = picture.At(x, y);
                pixels.push_back((Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b);
            }
        }
        return pixels;
    }
};

TEST_F(LanguageFaceRunTest,
       TheSettingsSwitchDrawsTraditionalChineseInItsFaceAtOnceAndAfterARestart) {
    {
        SqliteStore store(dir / "data" / "zorbel.db");
        store.SetInt("showPrivacy", 1);
        store.SetInt("guideIndex", 21);  // every menu button shown
        store.SetString("systemLanguage", "Chinese");
    }
    const std::string data = " --headless --no-intro --data-dir " + Quoted("data");
    const ProgramRun first = Start(data + " --script " + Script("switch.txt", R"(wait 1
expect-text UIRootCanvas/MainPanel/Root/TopBar/Menu/ScienceBtn/Label/Text 研究
screenshot @SHOTS@/e2e_face_zh.png
press UIRootCanvas/MainPanel/Root/TopBar/SettingBtn
wait 0.6
press UIRootCanvas/SettingPanel/Root/Bg/Languages/ChineseT
frames 1
screenshot @SHOTS@/e2e_face_zht_settings.png
expect-key systemLanguage ChineseTraditional
press UIRootCanvas/SettingPanel/Root/Bg/CloseBtn
wait 0.6
expect-text UIRootCanvas/MainPanel/Root/TopBar/Menu/ScienceBtn/Label/Text 研究
screenshot @SHOTS@/e2e_face_zht.png
)"));
    ASSERT_EQ(first.status, 0) << first.err;
    const ProgramRun again = Start(data + " --script " + Script("again.txt", R"(wait 1
screenshot @SHOTS@/e2e_face_zht_restarted.png
)"));
    ASSERT_EQ(again.status, 0) << again.err;

    const std::vector<Uint32> simplified = ResearchLabel("e2e_face_zh.png");
    const std::vector<Uint32> traditional = ResearchLabel("e2e_face_zht.png");
    ASSERT_FALSE(simplified.empty());
    EXPECT_NE(traditional, simplified) << "the same face for both languages";
    EXPECT_EQ(ResearchLabel("e2e_face_zht_restarted.png"), traditional);
}

}  // namespace
}  // namespace zorbel
