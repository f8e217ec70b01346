/*
 * Checks the game's bootstrap component: how it settles the channel, and how the channel then
 * decides store pages, document links and the length of the title table. SceneMain loads a scene
 * so that the creation step can replace the layout's channel, whereas Bootstrap takes the channel
 * as given. Records can be looked up only after InitTarnixGameData, which most tests here call
 * themselves and one leaves to the start step. Opened links, toasts, errors, saved values and
 * random draws pass through the fixture, where the tests read or prepare them.
 */
#include <gtest/gtest.h>

#include <set>

#include "AppFixture.h"
#include "platform/Config.h"
#include "platform/DesktopCompanion.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

class MainTest : public testing::AppFixture {
protected:
    Main* Bootstrap(EChannelType channel) {
        Main* m = MakeMain(channel);
        // The values fill the fields in declaration order: Chinese and international privacy
        // policy, user agreement, the alternative pair, and the store page with {0} for the game's
        // id. The alternative pair shares one address, so those two calls cannot be told apart by
        // their link.
        m->links = {"https://p.cn/privacy", "https://p.com/privacy", "https://p.cn/agreement",
                    "https://alt.cn/doc",   "https://alt.cn/doc",    "https://store.cn/game/{0}"};
        return m;
    }
    // A bootstrap built by a scene, as the game does: its layout channel is set before
    // its creation step runs.
    Main* SceneMain(EChannelType layoutChannel) {
        // The channel is captured by value because the builder runs later, inside LoadScene.
        world->RegisterScene("Boot", [layoutChannel](engine::Scene& scene) {
            Main* m = scene.CreateObject("Main")->AddComponent<Main>();
            m->channelType = layoutChannel;
            m->SetEnabled(false);
        });
        EXPECT_TRUE(world->LoadScene("Boot"));
        // The argument true lets the search find the component although the builder disabled it.
        return world->FindObjectOfType<Main>(true);
    }
    // Each store link has its own text, so the link that gets opened tells which field was chosen.
    static TarnixGameData Record() {
        TarnixGameData d;
        d.gameType = EGameType::GardenGrow;
        d.androidUrl = "gp";
        d.android_TAP_URL = "tap";
        d.android_Sorvik_URL = "sorvik";
        d.android_COOL_URL = "cool";
        return d;
    }
};

TEST_F(MainTest, TheChannelIsTheCompanionsTextMatchedExactly) {
    testing::FakeCompanion companion;
    SetAndroidCompanion(&companion);
    const std::vector<std::pair<std::string, EChannelType>> cases{
        {"Sorvik", EChannelType::Sorvik},     {"GooglePlay", EChannelType::GooglePlay},
        {"TapIO", EChannelType::TapIO},       {"MoMoYu", EChannelType::MoMoYu},
        {"Game7723", EChannelType::Game7723}, {"sorvik", EChannelType::None},
        {"SORVIK", EChannelType::None},       {"AppleStore", EChannelType::None},
        {"None", EChannelType::None},         {"", EChannelType::None},
        {"Sorvik ", EChannelType::None}};
    for (const auto& [text, channel] : cases) {
        // The text is set before the new world is built, because the creation step reads it.
        // CoolApk serves as the layout value since no case expects it: a channel left unreplaced
        // would show up at once.
        companion.channel = text;
        world.reset();
        world = std::make_unique<engine::World>();
        Main* m = SceneMain(EChannelType::CoolApk);  // the layout value gives way at creation
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->channelType, channel) << "'" << text << "'";
        // The raw text is kept even where it matches no channel; "sorvik" gives the channel None
        // but is still reported as "sorvik".
        EXPECT_EQ(m->GetChannel(), text);
        EXPECT_TRUE(Logged("cur channel " + text));
    }
}

// With no companion there is no answer to match, so the layout value is kept. A companion whose
// answer is unknown, in contrast, turns the channel into None.
TEST_F(MainTest, WithoutACompanionTheLayoutChannelStands) {
    Main* m = SceneMain(EChannelType::TapTap);
    EXPECT_EQ(m->GetChannel(), "");
    EXPECT_EQ(m->channelType, EChannelType::TapTap);
}

// The desktop's stand-in for the Android side reports the configured channel; every
// configured value, AppleStore and None included, stays as configured.
TEST_F(MainTest, OnTheDesktopTheConfiguredChannelStands) {
    for (const EChannelType channel : {EChannelType::AppleStore, EChannelType::GooglePlay,
                                       EChannelType::Sorvik, EChannelType::None}) {
        // AppleStore and None show the difference to the Android side: as companion texts in the
        // test above, both end as None. Here GetChannel yields no text and the configured value is
        // left alone.
        DesktopCompanion companion(std::string(ChannelTypeName(channel)), "");
        SetAndroidCompanion(&companion);
        world.reset();
        world = std::make_unique<engine::World>();
        Main* m = SceneMain(channel);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->GetChannel(), "");
        EXPECT_EQ(m->channelType, channel) << ChannelTypeName(channel);
        // The companion lives for one pass of the loop, so the registered pointer is cleared
        // before it would dangle.
        SetAndroidCompanion(nullptr);
    }
}

TEST_F(MainTest, TheStorePageFollowsTheChannel) {
    struct Case {
        EChannelType channel;
        bool isSorvik;
        const char* link;
    };
    // GooglePlay opens its own link whatever the flag says. Otherwise a set flag leads to the
    // Sorvik link, even for CoolApk and AppleStore. With the flag unset, Sorvik and CoolApk use
    // their own links and the remaining channels here, AppleStore among them, fall back to the
    // TapTap one.
    const Case cases[] = {
        {EChannelType::GooglePlay, false, "gp"},   {EChannelType::Sorvik, false, "sorvik"},
        {EChannelType::CoolApk, false, "cool"},    {EChannelType::AppleStore, false, "tap"},
        {EChannelType::WDJ, false, "tap"},         {EChannelType::None, false, "tap"},
        {EChannelType::TapTap, false, "tap"},      {EChannelType::GooglePlay, true, "gp"},
        {EChannelType::None, true, "sorvik"},      {EChannelType::CoolApk, true, "sorvik"},
        {EChannelType::AppleStore, true, "sorvik"}};
    for (const Case& c : cases) {
        // The device collects links across calls; without this the second case would see two.
        device.links.clear();
        Main* m = Bootstrap(c.channel);
        m->OpenGameOnMarket(Record(), c.isSorvik);
        EXPECT_EQ(device.links, std::vector<std::string>{c.link})
            << ChannelTypeName(c.channel) << (c.isSorvik ? " store app" : "");
    }
}

TEST_F(MainTest, AMissingRecordOpensNothing) {
    Main* m = Bootstrap(EChannelType::Sorvik);
    // The table is filled first, so the missing record is due to the title itself: the table lists
    // only the other titles. Both ways of opening a page must then log the same error, hence the
    // count of 2.
    m->InitTarnixGameData();
    EXPECT_FALSE(m->GetTarnixGameData(EGameType::Zorbel));
    m->OpenCurGameOnMarket(false);
    m->OpenGameOnMarket(std::nullopt, true);
    EXPECT_TRUE(device.links.empty());
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "data is null"), 2);
    EXPECT_FALSE(m->curGameData);
}

TEST_F(MainTest, DocumentLinksFollowTheChannel) {
    for (EChannelType c : {EChannelType::GooglePlay, EChannelType::AppleStore, EChannelType::Sorvik,
                           EChannelType::None, EChannelType::TapIO}) {
        device.links.clear();
        Main* m = Bootstrap(c);
        m->OpenPrivacy();
        m->OpenUserAgreement();
        m->OpenPrivacyAlt();
        m->OpenUserAgreementAlt();
        // Only the first of the four links depends on the channel. The expected list is in call
        // order, so the four calls above must keep theirs.
        const bool international = c == EChannelType::GooglePlay || c == EChannelType::AppleStore;
        EXPECT_EQ(device.links,
                  (std::vector<std::string>{
                      international ? "https://p.com/privacy" : "https://p.cn/privacy",
                      "https://p.cn/agreement", "https://alt.cn/doc", "https://alt.cn/doc"}))
            << ChannelTypeName(c);
    }
}

TEST_F(MainTest, TheAgeNoticeIsNotSetForThisTitle) {
    Main* m = Bootstrap(EChannelType::Sorvik);
    m->OpenAgeTip();
    EXPECT_EQ(device.links, std::vector<std::string>{""});
    // Compares the whole list of errors, so the notice must log this one message and nothing else.
    EXPECT_EQ(errors, std::vector<std::string>{std::string(Main::kAgeTipMissing)});
}

TEST_F(MainTest, TheEnterCounterCountsFromTheSavedValue) {
    Main* m = Bootstrap(EChannelType::Sorvik);
    m->SetEnterGameNumber();
    EXPECT_EQ(m->EnterGameNumber(), 1);
    EXPECT_EQ(store.GetInt(UConst::EnterGameNumber, 0), 1);
    m->SetEnterGameNumber();
    // Read with the key written out, where the check above uses the constant: changing the
    // constant's text would abandon the counts players have already saved.
    EXPECT_EQ(store.GetInt("EnterGameNumber_u", 0), 2);
    // The stored value is changed behind the component's back. Ending at 42 and not 3 shows that
    // each call starts from the store and not from the number held in memory.
    store.SetInt(UConst::EnterGameNumber, 41);
    m->SetEnterGameNumber();
    EXPECT_EQ(m->EnterGameNumber(), 42);
}

TEST_F(MainTest, TheTitleTableListsTheOtherTitlesOnceAndOneMoreOnTheAppleStore) {
    for (EChannelType c : {EChannelType::Sorvik, EChannelType::AppleStore}) {
        Main* m = Bootstrap(c);
        m->InitTarnixGameData();
        m->InitTarnixGameData();  // rebuilt, not appended
        const size_t expected = c == EChannelType::AppleStore ? 24 : 23;
        ASSERT_EQ(m->tarnixGameDataList.size(), expected) << ChannelTypeName(c);
        std::set<EGameType> seen;
        for (const TarnixGameData& d : m->tarnixGameDataList) {
            EXPECT_NE(d.gameType, EGameType::Zorbel);
            EXPECT_NE(d.gameType, EGameType::None);
            // Name, introduction and icon are all derived from the type's text: PawPals gives
            // "game_PawPals", "gameIntro_PawPals" and "PawPals". Renaming a type therefore also
            // means renaming its localisation keys and its icon.
            EXPECT_EQ(d.name, "game_" + std::string(GameTypeName(d.gameType)));
            EXPECT_EQ(d.introduce, "gameIntro_" + std::string(GameTypeName(d.gameType)));
            EXPECT_EQ(d.iconName, GameTypeName(d.gameType));
            EXPECT_TRUE(d.imagePath.empty());
            seen.insert(d.gameType);
        }
        // The set drops duplicates, so its size equals the expected number only if no title is
        // listed twice.
        EXPECT_EQ(seen.size(), expected) << "no title twice";
    }
}

TEST_F(MainTest, NamesFollowTheLanguage) {
    Main* m = Bootstrap(EChannelType::Sorvik);
    m->InitTarnixGameData();
    // A copy taken once, before any language is set. The names below still change with the
    // language, because the record holds keys and looks the texts up on each call.
    const TarnixGameData d = *m->GetTarnixGameData(EGameType::PawPals);
    auto* texts = world->CreateObject("Localization")->AddComponent<Localization>();
    struct Case {
        Language language;
        const char* name;
        const char* pitch;
    };
    for (const Case& c :
         {Case{Language::Chinese, "萌宠伙伴", "收养可爱的萌宠，陪它们一起长大"},
          Case{Language::ChineseTraditional, "萌寵夥伴", "收養可愛的萌寵，陪它們一起長大"},
          Case{Language::English, "Paw Pals", "Adopt adorable pets and watch them grow"}}) {
        texts->SetLanguage(c.language);
        EXPECT_EQ(d.GameName(), c.name);
        EXPECT_EQ(d.GameIntroduce(), c.pitch);
    }
}

TEST_F(MainTest, RandomPicksSkipTheCurrentTitleAndNeverHang) {
    Main* m = Bootstrap(EChannelType::Sorvik);
    m->InitTarnixGameData();
    m->gameType = m->tarnixGameDataList[0].gameType;
    // Index 0 is the current title, so the first two draws are rejected and drawn again; the third
    // gives entry 5. The draws are used up in the order they were pushed.
    random.Push(0);
    random.Push(0);
    random.Push(5);
    EXPECT_EQ(m->GetRandomTarnixGameData()->gameType, m->tarnixGameDataList[5].gameType);

    m->adGameList = {EGameType::GardenGrow, EGameType::Zorbel};
    random.Push(1);
    EXPECT_FALSE(m->GetRandomAdGameData()) << "Zorbel has no record";
    random.Push(0);
    EXPECT_EQ(m->GetRandomAdGameData()->gameType, EGameType::GardenGrow);

    m->adGameList.clear();
    EXPECT_FALSE(m->GetRandomAdGameData());
    // Entry 0, the current title, is all that is left. Drawing again until another title comes up
    // would never end, so this case has to be recognised and answered with no record.
    m->tarnixGameDataList.resize(1);  // only the current title
    EXPECT_FALSE(m->GetRandomTarnixGameData());
    EXPECT_TRUE(Logged("adGameList is empty"));
    EXPECT_TRUE(Logged("no other title"));
}

TEST_F(MainTest, TheShippedConfigurationGivesEveryTitleItsLinks) {
    std::string error;
    const auto config = Config::Load(Config::DefaultFile(), error);
    ASSERT_TRUE(config) << error;
    Main* m = MakeMain(EChannelType::None);
    m->ApplyConfig(*config);
    EXPECT_EQ(m->channelType, EChannelType::Sorvik);
    EXPECT_EQ(m->gameType, EGameType::Zorbel);
    EXPECT_FALSE(m->identifier.empty());
    EXPECT_FALSE(m->links.privacyUrl.empty());
    EXPECT_FALSE(m->links.privacyUrlGoogle.empty());
    EXPECT_FALSE(m->links.userAgreementUrl.empty());
    EXPECT_EQ(m->links.privacyUrlAlt, m->links.userAgreementUrlAlt);
    // Set after ApplyConfig, which puts the configured channel in place, and before the table is
    // built: the Apple store's table is the longest, so the links of the one extra title are
    // checked too.
    m->channelType = EChannelType::AppleStore;
    m->InitTarnixGameData();
    for (const TarnixGameData& d : m->tarnixGameDataList) {
        SCOPED_TRACE(GameTypeName(d.gameType));
        for (const std::string* link : {&d.appleId, &d.androidUrl, &d.android_TAP_URL,
                                        &d.android_Sorvik_URL, &d.android_COOL_URL}) {
            EXPECT_FALSE(link->empty());
        }
    }
    ASSERT_FALSE(m->adGameList.empty());
    // A title in the advert list without a record would make a random advert pick come back empty.
    for (EGameType t : m->adGameList) EXPECT_TRUE(m->GetTarnixGameData(t)) << GameTypeName(t);
}

TEST_F(MainTest, BadConfigurationValuesAreLoggedAndSkipped) {
    const Config config(nlohmann::json::parse(R"({"channel": "Moon", "title": "Nope",
        "adGameList": ["TeaGarden", "Nope"], "titles": {"Nope": {}, "TeaGarden": 3}})"));
    Main* m = MakeMain(EChannelType::Sorvik);
    m->ApplyConfig(config);
    // An unknown channel does not leave the earlier Sorvik standing; it becomes None.
    EXPECT_EQ(m->channelType, EChannelType::None);
    EXPECT_EQ(m->gameType, EGameType::Zorbel);
    EXPECT_EQ(m->adGameList, std::vector<EGameType>{EGameType::TeaGarden});
    EXPECT_TRUE(m->titleLinks.empty());
    // One error for each bad value: the channel "Moon", the title "Nope", "Nope" in the advert
    // list, "Nope" among the titles, and TeaGarden's entry, which is a number where an object is
    // needed. The good entry next to a bad one, TeaGarden in the advert list, is still taken.
    EXPECT_EQ(errors.size(), 5u);
}

TEST_F(MainTest, SharingAndTheStoreAppPageOnTheDesktop) {
    DesktopCompanion companion("Sorvik", "https://store.example/game/{0}");
    SetAndroidCompanion(&companion);
    Main* m = SceneMain(EChannelType::Sorvik);
    EXPECT_EQ(m->channelType, EChannelType::Sorvik);
    m->AndroidNativeShare("来玩 Zorbel！");
    EXPECT_EQ(device.clipboard, "来玩 Zorbel！");
    EXPECT_EQ(device.toasts,
              std::vector<std::string>{std::string(DesktopCompanion::kSharedNotice)});
    companion.OpenOnSorvik("1234");
    EXPECT_EQ(device.links, std::vector<std::string>{"https://store.example/game/1234"});

    // Called directly and never registered. The number of links stays at 1, so without a page
    // address nothing is opened. That call and the share without a companion account for the two
    // errors at the end.
    DesktopCompanion unconfigured("Sorvik", "");
    unconfigured.OpenOnSorvik("1234");
    EXPECT_EQ(device.links.size(), 1u);
    SetAndroidCompanion(nullptr);
    m->AndroidNativeShare("x");
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(MainTest, StartBuildsTheTableAndOpensTheConsentGateAndBothSurviveSceneLoads) {
    SDKManager* facade = MakeFacade({EADType::Admob});
    auto* dialog = world->CreateObject("PrivacyUI")->AddComponent<testing::FakeConsentDialog>();
    // The dialog has to be in place before the first frame, because the start step run by Step
    // opens the consent gate.
    facade->privacyUI = dialog;
    Main* m = MakeMain(EChannelType::Sorvik, EGameType::Zorbel, true);
    m->isDebug = true;
    Step();
    EXPECT_EQ(m->tarnixGameDataList.size(), 23u);
    EXPECT_TRUE(Logged("当前游戏：Zorbel 当前渠道：Sorvik"));
    EXPECT_EQ(dialog->shown, 1);
    // An open gate holds the SDKs back; they may start only after the player's answer.
    EXPECT_FALSE(facade->IsSdkInitialized());
    SetLogToStderr(false);

    world->RegisterScene("Next", [](engine::Scene&) {});
    ASSERT_TRUE(world->LoadScene("Next"));
    Step();
    // The same pointers as before the load: the objects themselves are carried over and not built
    // again.
    EXPECT_EQ(world->FindObjectOfType<Main>(true), m);
    EXPECT_EQ(world->FindObjectOfType<SDKManager>(true), facade);
}

}  // namespace
}  // namespace zorbel
