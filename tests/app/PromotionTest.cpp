// Cross-promotion: the title item (fixed or random title, texts per language, where its
// press leads on each channel), the title button, the slideshow (paging with wrap-around,
// each record kind's button) and the players' group button, all from their prefabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/AdsPanel.h"
#include "app/JoinQQ.h"
#include "app/SorvikStoreApp.h"
#include "app/TarnixGameButton.h"
#include "app/TarnixGameItem.h"
#include "platform/Config.h"
#include "platform/engine/PointerDispatcher.h"
#include "scenes/PromotionPrefabs.h"
#include "scenes/UiPrefabs.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"
#include "ui/PromotionLinks.h"
#include "ui/UConst.h"
#include "ui/UIManager.h"

namespace zorbel {
namespace {

// Base of the item, button and slideshow tests alike: SetUp builds the UI root and a Main with
// known links, and the helpers below drive them. Each test gets its own ui and main, so it may
// change records, channel or language freely.
class PromotionTest : public testing::AppFixture {
protected:
    // Order matters here. The promotion links are set and the prefabs registered before
    // BuildUiRoot, so whatever the UI manager reads while it is built already holds these values;
    // its slideshow records are checked against them further down.
    void SetUp() override {
        AppFixture::SetUp();
        PromotionLinks links;
        links.joinGroup = "https://group.example/join";
        links.marketDetails = "https://market.example/details?id={0}";
        links.slideTitle = "TinyTrain";
        links.slideTitleUrl = "https://store.example/tinytrain";
        links.slideTitleImage = "TinyTrain";
        SetPromotionLinks(links);
        // The width is relied on later: the slideshow test expects its picture to span exactly
        // 750.
        world->SetScreenSize(750, 1334);
        RegisterUiPrefabs(world->resources());
        RegisterPromotionPrefabs(world->resources());
        ui = BuildUiRoot(*world);
        main = MakeMain(EChannelType::Sorvik);
        main->links.sorvikGamePage = "https://sorvik.example/game/{0}";
        // Each channel gets its own host and each title its own path, so an opened link shows by
        // itself which channel's field and which title's record were used. The titles not listed,
        // Zorbel among them, get no links here.
        for (EGameType t : {EGameType::PuzzlePond, EGameType::TinyTrain}) {
            const std::string n(GameTypeName(t));
            main->titleLinks[t] = {"1", "https://play/" + n, "https://tap/" + n,
                                   "https://cool/" + n, "https://sorvik/" + n};
        }
        // Runs after titleLinks is filled, since the records the items look up are made from those
        // links.
        main->InitTarnixGameData();
        SetLanguage("English");
    }
    // The promotion links are set through a free function and not held by the fixture, so they
    // would outlast the test; they are emptied to keep the next one from seeing them.
    void TearDown() override {
        AppFixture::TearDown();
        SetPromotionLinks({});
    }
    // Sets both the stored setting and the live Localization, so code reading either one agrees.
    // It pushes no language event itself: a test that wants a showing item to change must push the
    // event or reactivate the item.
    void SetLanguage(const std::string& name) {
        store.SetString("systemLanguage", name);
        Localization::Instance()->SetLanguage(LanguageFromName(name));
    }
    // A fresh item from its prefab, showing `type` (None: a random title).
    TarnixGameItem* MakeItem(EGameType type, bool isSorvik = false) {
        // The holder is switched off before the item is created under it, because the item looks
        // up its title on activation. adType and isSorvik must be in place by then; on an active
        // holder the lookup would run with their defaults.
        engine::GameObject* holder = world->CreateUIObject("Holder", ui->gameObject());
        holder->SetActive(false);
        TarnixGameItem* item = ui->GetGameItem<TarnixGameItem>(holder);
        item->adType = type;
        item->isSorvik = isSorvik;
        holder->SetActive(true);  // becomes active: its title is looked up
        Step();
        return item;
    }
    // Goes through the pointer dispatcher and not straight to the handler, so a test also notices
    // a button that cannot be pressed. The result is false when the press was not taken.
    bool Click(engine::Component* c) {
        return world->pointerDispatcher().ClickObject(c->gameObject());
    }

    UIManager* ui = nullptr;
    Main* main = nullptr;
    // Has no effect until a test passes it to SetAndroidCompanion; from then on it records the
    // game ids asked of the store app in `opened`.
    testing::FakeCompanion companion;
};

// The title is fixed, so no random draw takes part. One item is carried through three languages,
// refreshed first by reactivation and then by the event alone, which shows that either way is
// enough.
TEST_F(PromotionTest, AnItemShowsItsTitleWithTheTextsOfTheLanguage) {
    TarnixGameItem* item = MakeItem(EGameType::TinyTrain);
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
    EXPECT_EQ(item->name->text(), "Tiny Train");
    EXPECT_EQ(item->introduce->text(), "Lay the tracks and run your tiny railway");
    EXPECT_EQ(item->adText->text(), "AD");
    EXPECT_EQ(item->moreGameText->text(), "More games");
    ASSERT_TRUE(item->icon->sprite);
    EXPECT_EQ(item->icon->sprite->path, "UI/Art/ICON/TinyTrain");

    // Shown again: a random item would draw anew; its texts are the traditional ones.
    SetLanguage("ChineseTraditional");
    item->gameObject()->SetActive(false);
    item->gameObject()->SetActive(true);
    EXPECT_EQ(item->name->text(), "小小火車");
    EXPECT_EQ(item->adText->text(), "廣告");
    EXPECT_EQ(item->moreGameText->text(), "更多我們的遊戲");

    // Switched while it shows: the same title, at once in the new language.
    SetLanguage("Chinese");
    EventManager::Instance().PushEvent(UConst::Event_LanguageChanage);
    EXPECT_EQ(item->name->text(), "小小火车");
    EXPECT_EQ(item->introduce->text(), "铺设铁轨，经营你的小小铁路");
    EXPECT_EQ(item->adText->text(), "广告");
    EXPECT_EQ(item->moreGameText->text(), "更多我们的游戏");
}

// Two separate reasons to hide: no record for the title, or a record whose icon cannot be loaded.
// The second also leaves a log line.
TEST_F(PromotionTest, AnItemWithoutARecordOrAnIconHides) {
    EXPECT_FALSE(MakeItem(EGameType::Zorbel)->gameObject()->activeSelf()) << "no record";

    // The record is changed inside Main's own list before the item exists, and the item is then
    // asked for that record's title. Taking the title from the front entry keeps the test
    // independent of the order of the list.
    main->tarnixGameDataList.front().iconName = "NoSuchIcon";
    const EGameType first = main->tarnixGameDataList.front().gameType;
    EXPECT_FALSE(MakeItem(first)->gameObject()->activeSelf());
    EXPECT_TRUE(Logged("获取ICON 失败，icon名字 ： NoSuchIcon"));
}

TEST_F(PromotionTest, ARandomItemNeverShowsThisGameAndDrawsAgainWhenReactivated) {
    main->adGameList = {EGameType::Zorbel, EGameType::PuzzlePond, EGameType::TinyTrain};
    // Scripted indexes into adGameList, one for the creation and four for the reactivations: 1 is
    // Puzzle Pond, 2 Tiny Train, 0 this game, then 2 and 1 again. An extra or missing draw would
    // shift every later title and fail the comparison below.
    for (int draw : {1, 2, 0, 2, 1}) random.Push(draw);
    TarnixGameItem* item = MakeItem(EGameType::None);
    EXPECT_EQ(item->data->gameType, EGameType::PuzzlePond);
    std::vector<std::string> shown{item->name->text()};
    for (int i = 0; i < 4; ++i) {
        item->gameObject()->SetActive(false);
        item->gameObject()->SetActive(true);
        // A hidden item has switched itself off, so activeSelf tells the two outcomes apart. The
        // next round's SetActive(true) brings it back and draws again, which is why the title
        // after "(hidden)" is a normal one.
        shown.push_back(item->gameObject()->activeSelf() ? item->name->text() : "(hidden)");
        if (!item->gameObject()->activeSelf()) {
            EXPECT_FALSE(item->data) << "this game has none";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Puzzle Pond", "Tiny Train", "(hidden)",
                                               "Tiny Train", "Puzzle Pond"}))
        << "a new draw at every activation; drawing this game hides the item";

    // With a single candidate the draw must not matter: the scripted values 0, 1 and 2 all have to
    // end at Tiny Train.
    main->adGameList = {EGameType::TinyTrain};
    for (int i = 0; i < 3; ++i) {
        random.Push(i);
        EXPECT_EQ(MakeItem(EGameType::None)->data->gameType, EGameType::TinyTrain);
    }
}

// One row of the press table. In each row exactly one of the two lists is filled, as a press leads
// either to a web page or to the store app.
struct PressCase {
    const char* language;
    bool isSorvik;
    EChannelType channel;
    std::vector<std::string> links;     // opened through the device
    std::vector<std::string> storeApp;  // game ids asked of the store app
};

// Uses WithParamInterface because PromotionTest already brings in the gtest Test base;
// TestWithParam would add a second one.
class PromotionPressTest : public PromotionTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PromotionPressTest, APressOpensThePageForTheChannelAndLanguage) {
    const PressCase& c = GetParam();
    // Installed for all rows, so a request to the store app is recorded, and rows that expect a
    // link also prove that the store app was not asked.
    SetAndroidCompanion(&companion);
    SetLanguage(c.language);
    main->channelType = c.channel;
    TarnixGameItem* item = MakeItem(EGameType::TinyTrain, c.isSorvik);
    ASSERT_TRUE(Click(item->btn.Get()));
    // Both lists are compared whole, so a press that opens two pages, or a page and the store app,
    // fails as well.
    EXPECT_EQ(device.links, c.links);
    EXPECT_EQ(companion.opened, c.storeApp);
}

// Taken from the app's own lookup, so the rows follow its ids. It stands above the suite because
// globals in one source file are initialised in order of definition.
const std::string kTrainId = SorvikStoreApp::GetSorvikGameId(EGameType::TinyTrain);

// Language is decided first, then isSorvik, then the channel. English with isSorvik on GooglePlay
// asks the store app for kTrainId and never reaches the play link; the same row without isSorvik
// opens the play link. With channel None the tap link is the fallback.
INSTANTIATE_TEST_SUITE_P(
    Pages, PromotionPressTest,
    ::testing::Values(
        // In Chinese the store page for the channel, whatever isSorvik says.
        PressCase{"Chinese", true, EChannelType::Sorvik, {"https://sorvik/TinyTrain"}, {}},
        PressCase{"ChineseTraditional", true, EChannelType::TapTap, {"https://tap/TinyTrain"}, {}},
        PressCase{"Chinese", false, EChannelType::CoolApk, {"https://cool/TinyTrain"}, {}},
        // Elsewhere isSorvik opens the store app on the title.
        PressCase{"English", true, EChannelType::Sorvik, {}, {kTrainId}},
        PressCase{"English", true, EChannelType::GooglePlay, {}, {kTrainId}},
        PressCase{"English", false, EChannelType::GooglePlay, {"https://play/TinyTrain"}, {}},
        PressCase{"English", false, EChannelType::None, {"https://tap/TinyTrain"}, {}}));

// This button is put together by hand, with all its fields wired before the Step in which it looks
// up its title. MakeMain's channel is Sorvik, so the press must open the sorvik link even though
// the language is English.
TEST_F(PromotionTest, TheTitleButtonShowsTheNameInTheLanguageAndOpensTheStorePage) {
    engine::GameObject* object = world->CreateUIObject("TitleButton", ui->gameObject());
    // The image must be a raycast target for the pointer dispatcher to hit the button. The same
    // image later serves as gameIcon.
    object->AddComponent<engine::Image>()->raycastTarget = true;
    auto* button = object->AddComponent<TarnixGameButton>();
    button->gameType = EGameType::PuzzlePond;
    button->gameBtn = object->AddComponent<engine::Button>();
    button->nameText = world->CreateUIObject("Name", object)->AddComponent<engine::Text>();
    button->gameIcon = object->GetComponent<engine::Image>();
    Step();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(button->nameText->text(), "Puzzle Pond");
    ASSERT_TRUE(button->gameIcon->sprite);
    ASSERT_TRUE(Click(button->gameBtn.Get()));
    EXPECT_EQ(device.links, std::vector<std::string>{"https://sorvik/PuzzlePond"});

    engine::GameObject* none = world->CreateUIObject("NoTitle", ui->gameObject());
    // Only gameType is set; the button, text and icon fields stay empty, so hiding for a missing
    // record has to work without them.
    none->AddComponent<TarnixGameButton>()->gameType = EGameType::Zorbel;
    Step();
    EXPECT_FALSE(none->activeSelf()) << "a title without a record hides the button";
}

// ----- the slideshow

class AdsPanelTest : public PromotionTest {
protected:
    // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions returning void.
    // On failure the null pointer still goes back to the caller.
    AdsPanel* Open() {
        AdsPanel* panel = AdsPanel::Open();
        EXPECT_NE(panel, nullptr);
        Step();
        return panel;
    }
    // Returns "(none)" when the image or its sprite is missing, so a comparison fails with
    // readable text instead of following a null pointer.
    std::string Picture(const AdsPanel* p) const {
        const engine::Image* image = p->background->m_image.Get();
        return image && image->sprite ? image->sprite->path : "(none)";
    }
};

TEST_F(AdsPanelTest, TheManagersRecordsComeFromTheBuildsLinks) {
    // Must be an ASSERT: the lines below index both records.
    ASSERT_EQ(ui->adsDataArray.size(), 2u);
    const AdsPanelData& title = ui->adsDataArray[0];
    EXPECT_EQ(title.tipType, ETipType::OPEN_URL);
    EXPECT_EQ(title.url, "https://store.example/tinytrain");
    EXPECT_EQ(title.imagePath, "UI/Art/AdsImage/TinyTrain");
    const AdsPanelData& group = ui->adsDataArray[1];
    EXPECT_EQ(group.tipType, ETipType::QUN);
    // The group record carries the four-letter text "null" as its id, not an empty string. Its
    // picture name does not come from the links given in SetUp either.
    EXPECT_EQ(group.appID, "null");
    EXPECT_EQ(group.url, "https://group.example/join");
    EXPECT_EQ(group.imagePath, "UI/Art/AdsImage/QQ");
}

TEST_F(AdsPanelTest, OpenedItShowsARandomRecordAndPagesRoundAtBothEnds) {
    // Scripts the opening draw, so the panel starts on the second record, the group's.
    random.Push(1);
    AdsPanel* panel = Open();
    ASSERT_TRUE(panel->IsShow()) << "shown in the frame it was made in";
    EXPECT_EQ(panel->curIndex, 1);
    EXPECT_EQ(Picture(panel), "UI/Art/AdsImage/QQ");
    EXPECT_EQ(panel->freeButtonText->text(), Localization::Text(AdsPanel::kJoinGroup));
    // Across the 750-wide layer, at the picture's proportions (600 x 300).
    const engine::Vector2 size = panel->background->gameObject()->rectTransform()->size();
    // The height follows from the width: 750 * 300 / 600 = 375.
    EXPECT_FLOAT_EQ(size.x, 750);
    EXPECT_FLOAT_EQ(size.y, 375);

    std::vector<int> visited;
    // Starting at index 1 of two records, the presses go 1 to 0 by wrapping, 0 to 1, and 1 to 0 by
    // wrapping again. Picture and button text are checked after the last one, so paging must
    // refresh them along with curIndex.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Click(panel->rightButton.Get()));
        visited.push_back(panel->curIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 0})) << "next after the last is the first";
    EXPECT_EQ(Picture(panel), "UI/Art/AdsImage/TinyTrain");
    EXPECT_EQ(panel->freeButtonText->text(), Localization::Text(AdsPanel::kFreePlay));
    ASSERT_TRUE(Click(panel->leftButton.Get()));
    EXPECT_EQ(panel->curIndex, 1) << "previous before the first is the last";
    ASSERT_TRUE(Click(panel->leftButton.Get()));
    EXPECT_EQ(panel->curIndex, 0);

    // The nearest invalid index on each side: 2 equals the record count and -1 lies just below the
    // first. UpdateBackground ignores them and does not wrap; wrapping belongs to the paging
    // buttons.
    panel->UpdateBackground(2);
    panel->UpdateBackground(-1);
    EXPECT_EQ(panel->curIndex, 0) << "an index outside the records changes nothing";
}

// One record kind and what its button must open. An empty `opened` means that nothing may open.
struct FreePlayCase {
    ETipType kind;
    std::string appID;
    std::string url;
    std::vector<std::string> opened;
};

class FreePlayTest : public AdsPanelTest, public ::testing::WithParamInterface<FreePlayCase> {};

TEST_P(FreePlayTest, EachRecordKindsButtonOpensItsPageAndEndsThePanel) {
    const FreePlayCase& c = GetParam();
    AdsPanel* panel = Open();
    // Swaps the panel's records for the single one under test. UpdateBackground(0) has to follow:
    // the opening draw may have left curIndex at 1, which is outside the new list.
    panel->data = {AdsPanelData(c.kind, "t", c.appID, c.url, "QQ")};
    panel->UpdateBackground(0);
    ASSERT_TRUE(Click(panel->freePlayButton.Get()));
    EXPECT_EQ(device.links, c.opened);
    EXPECT_FALSE(panel->IsShow());
    Step();
    // The Step lets the destruction take effect. The dictionary keeps its "AdsPanel" key with an
    // empty reference, so at() does not throw and the next Open has to make a new panel.
    EXPECT_FALSE(ui->panelDic.at("AdsPanel")) << "closing destroys the panel";
    AdsPanel* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsShow()) << "the next opening makes a fresh one";
}

// APP_STORE puts appID in place of {0} in the configured market address; OPEN_URL and QUN open the
// record's url, and QUN's "null" id plays no part. The last row has no url: nothing opens, yet the
// panel still closes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FreePlayTest,
    ::testing::Values(
        FreePlayCase{
            ETipType::OPEN_URL, "", "https://store.example/a", {"https://store.example/a"}},
        FreePlayCase{
            ETipType::QUN, "null", "https://group.example/join", {"https://group.example/join"}},
        FreePlayCase{ETipType::APP_STORE,
                     "com.tarnix.tinytrain",
                     "",
                     {"https://market.example/details?id=com.tarnix.tinytrain"}},
        FreePlayCase{ETipType::OPEN_URL, "", "", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Unlike the play button, which destroys the panel, the close button leaves the same object in the
// manager's dictionary. The Step before the comparison gives a pending destruction time to show.
TEST_F(AdsPanelTest, TheCloseButtonOnlyHidesAndWithoutRecordsNothingShows) {
    AdsPanel* panel = Open();
    ASSERT_TRUE(Click(panel->closeBtn.Get()));
    EXPECT_FALSE(panel->IsShow());
    Step();
    EXPECT_EQ(ui->panelDic.at("AdsPanel").Get(), panel) << "hidden, kept";

    // With no records ShowAds must leave the panel hidden, as there is no index it could show.
    panel->data.clear();
    panel->ShowAds();
    EXPECT_FALSE(panel->IsShow());
}

TEST_F(PromotionTest, TheGroupButtonOpensTheConfiguredLink) {
    engine::GameObject* foot = BuildPromotionFoot(*ui->gameObject());
    Step();
    auto* join = foot->FindChild("Buttons/JoinGroupBtn")->GetComponent<JoinQQ>();
    ASSERT_TRUE(Click(join->btn.Get()));
    EXPECT_EQ(device.links, std::vector<std::string>{"https://group.example/join"});

    // The links are cleared after the button was built and used, so this proves that it reads them
    // at each press. The press is still taken, but the link count stays at 1 and a log line gives
    // the reason.
    SetPromotionLinks({});
    ASSERT_TRUE(Click(join->btn.Get()));
    EXPECT_EQ(device.links.size(), 1u);
    EXPECT_TRUE(Logged("the players' group link is not configured"));

    ASSERT_TRUE(world->pointerDispatcher().ClickObject(foot->FindChild("Buttons/MoreGamesBtn")));
    // The dictionary hands out a more general panel type. The cast gives null for another kind of
    // panel, which the next line catches.
    auto* slideshow = dynamic_cast<AdsPanel*>(ui->panelDic.at("AdsPanel").Get());
    ASSERT_NE(slideshow, nullptr);
    EXPECT_TRUE(slideshow->IsShow()) << "the foot's other button opens the slideshow";
}

// Uses no fixture: it loads the default configuration file itself, so its result depends on the
// files in the source tree and not on the links of the tests above.
TEST(PromotionLinksTest, TheShippedConfigurationNamesTheLinksAndAPictureThatExists) {
    std::string error;
    const auto config = Config::Load(Config::DefaultFile(), error);
    ASSERT_TRUE(config) << error;
    const PromotionLinks links = PromotionLinks::FromConfig(*config);
    EXPECT_FALSE(links.joinGroup.empty());
    // Without the {0} marker there would be no place for the app id, and every APP_STORE record
    // would open the same address.
    EXPECT_NE(links.marketDetails.find("{0}"), std::string::npos);
    EXPECT_FALSE(links.slideTitleUrl.empty());
    // The configured name has neither folder nor extension; the file on disk is an .svg in the
    // AdsImage folder, so renaming the picture means changing the configuration too.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::string(ZORBEL_SOURCE_DIR) +
                                                 "/assets/UI/Art/AdsImage/" +
                                                 links.slideTitleImage + ".svg"));
}

}  // namespace
}  // namespace zorbel
