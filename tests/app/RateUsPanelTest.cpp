// The rate-us panel from its prefab: its text, and where its button sends the player on
// each channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/RateUsPanel.h"
#include "app/SorvikStoreApp.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/PointerDispatcher.h"
#include "scenes/AppPanelsBuilder.h"
#include "ui/Localization.h"

namespace zorbel {
namespace {

// Brings up the panel alone under a canvas, without the full UI root. Main is present only for the
// data the panel reads: channel, title, links and records.
class RateUsPanelTest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        world->SetScreenSize(750, 1334);
        RegisterAppPanelPrefabs(world->resources());
        main = world->CreateObject("Main")->AddComponent<Main>();
        // Switched off before the first Step, so the component serves as a holder of data; the
        // test fills its fields and calls InitTarnixGameData itself.
        main->SetEnabled(false);
        main->links.sorvikGamePage = "https://store.cn/game/{0}";
        // Only Puzzle Pond is given links. Zorbel stays without a record, which the last row of
        // the table depends on.
        main->titleLinks[EGameType::PuzzlePond] = {"1", "https://play/puzzle", "https://tap/puzzle",
                                                   "https://cool/puzzle", "https://sorvik/puzzle"};
        main->InitTarnixGameData();
        auto* canvas = world->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        panel =
            world->InstantiatePrefab("UI/Panel/RateUsPanel", canvas)->GetComponent<RateUsPanel>();
        Step();
        panel->Show();
    }
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and its own
    // checks report as well.
    void PressRate() {
        ASSERT_TRUE(world->pointerDispatcher().ClickObject(panel->rateButton->gameObject()));
    }

    Main* main = nullptr;
    RateUsPanel* panel = nullptr;
    testing::FakeCompanion companion;
};

TEST_F(RateUsPanelTest, ShowsItsInvitationAndCloses) {
    EXPECT_TRUE(panel->IsShow());
    EXPECT_EQ(panel->contentText->text(), Localization::Text(RateUsPanel::kContent));
    ASSERT_TRUE(world->pointerDispatcher().ClickObject(panel->closeBtn->gameObject()));
    EXPECT_FALSE(panel->IsShow());
}

// One row of the channel table. `logged` must not be null; an empty text means the log is not
// checked.
struct RateCase {
    EChannelType channel;
    EGameType title;
    bool withCompanion;
    std::vector<std::string> storeAppPages;  // ids asked of the store app
    std::vector<std::string> links;          // links opened through the device
    const char* logged;
};

class RateChannelTest : public RateUsPanelTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateChannelTest, TheButtonOpensTheTitlesPageForTheChannel) {
    const RateCase& c = GetParam();
    // Without this call no Android side is installed, and the same press has to end at the website
    // page.
    if (c.withCompanion) SetAndroidCompanion(&companion);
    // Channel and title are set after the panel is already showing, so the panel must read them at
    // the press and not when it opens.
    main->channelType = c.channel;
    main->gameType = c.title;
    PressRate();
    EXPECT_EQ(companion.opened, c.storeAppPages);
    EXPECT_EQ(device.links, c.links);
    if (*c.logged) {
        EXPECT_TRUE(Logged(c.logged)) << c.logged;
    }
}

// Looked up and not written out, so that the expected ids follow the app's table.
const std::string kPuzzleId = SorvikStoreApp::GetSorvikGameId(EGameType::PuzzlePond);

// A list holding one empty text is not an empty list: {""} means the store app was asked once,
// with an empty id, while {} means it was not asked. TapTap goes to the store app here, and it is
// AppleStore that opens the title's tap link.
INSTANTIATE_TEST_SUITE_P(
    Channels, RateChannelTest,
    ::testing::Values(
        // The Chinese channels: the store app, with this game's empty id.
        RateCase{EChannelType::Sorvik, EGameType::Zorbel, true, {""}, {}, "call OpenOnSorvik"},
        RateCase{EChannelType::None, EGameType::Zorbel, true, {""}, {}, ""},
        RateCase{EChannelType::TapTap, EGameType::PuzzlePond, true, {kPuzzleId}, {}, ""},
        // Without the Android side the store's website page opens instead.
        RateCase{EChannelType::Sorvik,
                 EGameType::PuzzlePond,
                 false,
                 {},
                 {"https://store.cn/game/" + kPuzzleId},
                 ""},
        // The two international stores: the title's own link, or nothing without a record.
        RateCase{
            EChannelType::GooglePlay, EGameType::PuzzlePond, true, {}, {"https://play/puzzle"}, ""},
        RateCase{
            EChannelType::AppleStore, EGameType::PuzzlePond, true, {}, {"https://tap/puzzle"}, ""},
        RateCase{EChannelType::GooglePlay, EGameType::Zorbel, true, {}, {}, "data is null"}));

TEST(SorvikStoreAppTest, OnlyOtherTitlesHaveAStoreId) {
    EXPECT_TRUE(SorvikStoreApp::GetSorvikGameId(EGameType::Zorbel).empty());
    EXPECT_TRUE(SorvikStoreApp::GetSorvikGameId(EGameType::None).empty());
    int withId = 0;
    // Walks the enum by number, so a newly added title is covered as soon as kGameTypeCount
    // includes it.
    for (int i = 0; i < kGameTypeCount; ++i) {
        const std::string id = SorvikStoreApp::GetSorvikGameId(static_cast<EGameType>(i));
        if (id.empty()) continue;
        ++withId;
        // An id that is present must consist of digits alone; npos means that no other character
        // was found.
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos) << id;
    }
    // Pins the number of titles with an id, so giving another title an id, or dropping one,
    // requires changing this count too.
    EXPECT_EQ(withId, 8);
}

}  // namespace
}  // namespace zorbel
