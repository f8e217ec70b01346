// The settings screens in the real main scene, and the keyboard that reaches them, with the real sound manager on a silent
// sound device and the real bootstrap opening the documents: toggles, links, the
// language choice, and what of it survives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/Main.h"
#include "economy/OutputRecord.h"
#include "platform/Config.h"
#include "platform/Version.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "platform/sdl/AudioDevice.h"
#include "progression/MainPanel.h"
#include "progression/StatisticsPanel.h"
#include "scenes/MainScene.h"
#include "support/FakeDevice.h"
#include "support/SavedKeyCheck.h"
#include "support/SoundWorldFixture.h"
#include "ui/Flourish.h"
#include "ui/KeyboardControl.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SettingPanel.h"
#include "ui/SoundManager.h"
#include "ui/Util.h"

namespace zorbel::testing {
namespace {

// Plays the settings, options, statistics, amount legend and keyboard through presses and keys in
// the real scene, then reads back shown texts, saved keys and sound channels. Start builds a new
// world on the fixture's store, so a second Start within a test is a restart, and values a test
// seeds must be stored before it. OpenSettings and OpenOptions go in by the player's own buttons.
// OptionsTest and KeyboardTest build on SettingPanelTest and share its helpers. Much of the
// expected wording is read from the shipped language files through FileText, so those checks
// follow a changed translation.
constexpr const char* kSettings = "SettingPanel/Root/Bg/";

class SettingPanelTest : public SoundWorldFixture {
protected:
    void SetUp() override {
        SoundWorldFixture::SetUp();
        Platform::SetDevice(&device);
        std::string error;
        config = Config::Load(Config::DefaultFile(), error);
        ASSERT_TRUE(config) << error;
        store.SetString("systemLanguage", "English");
        // Past the tutorial, whose dialogs would stand over the settings button.
        store.SetInt("guideIndex", 21);
    }
    // The base is torn down first and the device taken away last, so whatever the base destroys
    // still finds the device in place.
    void TearDown() override {
        SoundWorldFixture::TearDown();
        Platform::SetDevice(nullptr);
    }

    // A fresh run of the game on the same saved state: the bootstrap with the configured
    // links on `channel`, then the main scene.
    void Start(EChannelType channel = EChannelType::Sorvik) {
        // The old world is destroyed by a step of its own. Assigning the new one directly would
        // construct it while the old one was still alive, and two worlds would meet over
        // singletons such as SoundManager::Instance().
        world.reset();
        world = std::make_unique<engine::World>();
        engine::GameObject* mainObject = world->CreateObject("Main");
        // Main sleeps on the inactive object until the config and channel are set. Woken earlier,
        // it would start without the links and on the wrong channel.
        mainObject->SetActive(false);
        Main* main = mainObject->AddComponent<Main>();
        main->ApplyConfig(*config);
        main->channelType = channel;
        mainObject->SetActive(true);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        world->Step(0.1f);
        // Fetched again after the new world has started, so a test should read `sound` after a
        // restart and not keep a copy from before it.
        sound = SoundManager::Instance();
        ASSERT_NE(sound, nullptr);
    }
    // A missing path fails the test here and names itself, even though null is returned. So
    // EXPECT_FALSE(Shown(path)) asks for an object that is there but hidden; an absent one does
    // not pass.
    engine::GameObject* At(const std::string& path) const {
        engine::GameObject* canvas = world->Find("UIRootCanvas");
        engine::GameObject* o = canvas ? canvas->FindChild(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Press(const std::string& path) { return world->pointerDispatcher().ClickObject(At(path)); }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        engine::GameObject* o = At(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        // The marker carries the path, so a failed comparison says where the text was missing and
        // an absent text cannot pass for an empty one.
        return t ? t->text() : "<no text at " + path + ">";
    }
    // A fatal assertion leaves just this helper, not the test that called it, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE. The same goes for Start and the other void helpers that assert.
    void OpenSettings() {
        ASSERT_TRUE(Press("MainPanel/Root/TopBar/SettingBtn"));
        world->Step(1.0f / 30);
        ASSERT_TRUE(Shown("SettingPanel/Root"));
    }
    // Whether an effect channel holds the click sound.
    bool ClickPlayed() const {
        for (int i = 0; i < audio->ChannelCount(); ++i) {
            // The click is recognised by "Button" in the path of its clip. Holding the clip is not
            // enough: the channel must also be playing, which is why StopAllEffects can clear
            // earlier clicks out of the answer.
            const auto& clip = audio->Channel(i).Clip();
            if (clip && clip->Path().find("Button") != std::string::npos &&
                audio->Channel(i).IsPlaying()) {
                return true;
            }
        }
        return false;
    }
    void StopAllEffects() {
        for (int i = 0; i < audio->ChannelCount(); ++i) audio->Channel(i).Stop();
    }
    // The value of `key` in a shipped language file.
    static std::string FileText(const char* file, const char* key) {
        std::ifstream in(std::string(ZORBEL_SOURCE_DIR) + "/assets/Language/" + file + ".txt",
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::map<std::string, std::string> table;
        // Parsed by the game's own reader, so the expected text has gone through the same parsing
        // rules as a language table of the game.
        EXPECT_TRUE(ParseLanguageFile(bytes.str(), table)) << file;
        const auto it = table.find(key);
        // A key missing from the file gives a visible marker, which does not match a label that is
        // merely empty.
        return it == table.end() ? "<no " + std::string(key) + ">" : it->second;
    }

    FakeDevice device;
    std::optional<Config> config;
    SoundManager* sound = nullptr;
};

TEST_F(SettingPanelTest, TogglesMuteTheSoundManagerAndSurviveARestart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    const std::string s = kSettings;
    EXPECT_TRUE(Shown(s + "SoundRow/SoundBtn/Open"));
    EXPECT_FALSE(Shown(s + "SoundRow/SoundBtn/Close"));

    // Off: the channels go quiet, the key is written, and the click is not heard.
    StopAllEffects();
    // No frame is stepped after the press: the mute, the saved key and the button's picture are
    // all expected to have changed when the click returns.
    ASSERT_TRUE(Press(s + "SoundRow/SoundBtn"));
    EXPECT_FALSE(sound->SoundOpen());
    EXPECT_TRUE(audio->Channel(0).Mute());
    EXPECT_EQ(store.GetInt("SoundTarnix", 0), SoundManager::SOUND_MUTE);
    EXPECT_FALSE(Shown(s + "SoundRow/SoundBtn/Open"));
    EXPECT_TRUE(Shown(s + "SoundRow/SoundBtn/Close"));

    // Music twice: back where it was, and the earlier value stored again.
    ASSERT_TRUE(Press(s + "MusicRow/MusicBtn"));
    EXPECT_FALSE(sound->MusicOpen());
    EXPECT_EQ(store.GetInt("MusicKey", 0), SoundManager::SOUND_MUTE);
    EXPECT_TRUE(audio->Music().Mute());
    ASSERT_TRUE(Press(s + "MusicRow/MusicBtn"));
    EXPECT_TRUE(sound->MusicOpen());
    EXPECT_EQ(store.GetInt("MusicKey", 0), SoundManager::SOUND_OPEN);
    EXPECT_TRUE(Shown(s + "MusicRow/MusicBtn/Open"));

    // A restart keeps the effects off; the screen opens showing it.
    ASSERT_NO_FATAL_FAILURE(Start());
    // Read from the new world's sound manager, so the value can only have come through the store.
    EXPECT_FALSE(sound->SoundOpen());
    EXPECT_TRUE(sound->MusicOpen());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_TRUE(Shown(s + "SoundRow/SoundBtn/Close"));
    EXPECT_TRUE(Shown(s + "MusicRow/MusicBtn/Open"));

    // On again: stored at once, and this time the click sounds.
    StopAllEffects();
    // All effect channels were just stopped, so a click found playing below comes from this press.
    // That also fixes the order inside the button: the sound is switched on before the click is
    // played.
    ASSERT_TRUE(Press(s + "SoundRow/SoundBtn"));
    EXPECT_TRUE(sound->SoundOpen());
    EXPECT_EQ(store.GetInt("SoundTarnix", 0), SoundManager::SOUND_OPEN);
    EXPECT_TRUE(Shown(s + "SoundRow/SoundBtn/Open"));
    EXPECT_TRUE(ClickPlayed());

    ASSERT_TRUE(Press(s + "CloseBtn"));
    EXPECT_FALSE(Shown("SettingPanel/Root"));
}

TEST_F(SettingPanelTest, TheLinksOpenTheDocumentsOfTheChannel) {
    const std::string privacyCn = config->GetString("links.PrivacyUrl");
    const std::string privacyIntl = config->GetString("links.PrivacyUrl_Google");
    const std::string agreement = config->GetString("links.UserAgreementUrl");
    // Three empty links would still compare equal to one another and prove nothing, so the config
    // is checked first.
    ASSERT_FALSE(privacyCn.empty() || privacyIntl.empty() || agreement.empty());
    struct Case {
        EChannelType channel;
        std::string privacy;
        bool agreementShown;
    };
    // Sorvik and None open PrivacyUrl, AppleStore and GooglePlay open PrivacyUrl_Google. Of the
    // four, GooglePlay alone hides the agreement button.
    const Case cases[] = {{EChannelType::Sorvik, privacyCn, true},
                          {EChannelType::None, privacyCn, true},
                          {EChannelType::AppleStore, privacyIntl, true},
                          {EChannelType::GooglePlay, privacyIntl, false}};
    const std::string s = kSettings;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ChannelTypeName(c.channel)));
        // Cleared before Start, so a document opened by the start itself would show up as an extra
        // entry in the comparisons below.
        device.links.clear();
        ASSERT_NO_FATAL_FAILURE(Start(c.channel));
        ASSERT_NO_FATAL_FAILURE(OpenSettings());
        ASSERT_TRUE(Press(s + "Links/YsBtn"));
        EXPECT_EQ(device.links, std::vector<std::string>{c.privacy});
        // Shown fails on a missing object, so on GooglePlay the agreement button has to exist and
        // be inactive.
        EXPECT_EQ(Shown(s + "Links/YhBtn"), c.agreementShown);
        if (!c.agreementShown) continue;
        ASSERT_TRUE(Press(s + "Links/YhBtn"));
        EXPECT_EQ(device.links, (std::vector<std::string>{c.privacy, agreement}));
    }
}

TEST_F(SettingPanelTest, ALanguageSwitchRedrawsEveryScreenInTheSameFrameAndIsKept) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    const std::string s = kSettings;
    const std::string menuLabel = "MainPanel/Root/TopBar/Menu/ShopBtn/Label/Text";
    const std::string farmTab = "FactoryPanel/Root/Tabs/ChickenTab/Label";
    // The English texts are asserted first, so the Chinese ones further down are known to come
    // from the switch.
    ASSERT_EQ(TextAt(menuLabel), FileText("English", "menu_shop"));
    ASSERT_EQ(TextAt(s + "Title"), FileText("English", "title_setting"));
    EXPECT_EQ(TextAt(s + "Version"), "Version " + std::string(GameVersion()));
    EXPECT_TRUE(Shown(s + "Languages/English/Select"));
    EXPECT_FALSE(Shown(s + "Languages/Chinese/Select"));

    // No frame passes between the press and the checks.
    ASSERT_TRUE(Press(s + "Languages/Chinese"));
    // The menu and the farm lie under the open settings screen and still have to be redrawn, not
    // just the screen that was pressed.
    EXPECT_EQ(TextAt(menuLabel), FileText("Chinese", "menu_shop"));
    EXPECT_EQ(TextAt(farmTab), FileText("Chinese", "chicken"));
    EXPECT_EQ(TextAt(s + "Title"), FileText("Chinese", "title_setting"));
    EXPECT_EQ(TextAt(s + "Links/YsBtn/Text"), FileText("Chinese", "privacy"));
    EXPECT_EQ(TextAt(s + "SoundRow/Label"), FileText("Chinese", "setting_sound"));
    // The word before the number changes with the language while the number comes from
    // GameVersion(), so a new release needs no change here.
    EXPECT_EQ(TextAt(s + "Version"), "版本 " + std::string(GameVersion()));
    EXPECT_TRUE(Shown(s + "Languages/Chinese/Select"));
    EXPECT_FALSE(Shown(s + "Languages/English/Select"));
    EXPECT_EQ(store.GetString("systemLanguage", ""), "Chinese");

    ASSERT_TRUE(Press(s + "Languages/ChineseT"));
    EXPECT_EQ(TextAt(farmTab), FileText("ChineseT", "chicken"));
    EXPECT_EQ(TextAt(s + "MusicRow/Label"), FileText("ChineseT", "setting_music"));

    // A restart comes up in the language chosen.
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(TextAt(menuLabel), FileText("ChineseT", "menu_shop"));
    EXPECT_EQ(TextAt(farmTab), FileText("ChineseT", "chicken"));
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_EQ(TextAt(s + "Title"), FileText("ChineseT", "title_setting"));
    EXPECT_TRUE(Shown(s + "Languages/ChineseT/Select"));
}

// A switch made elsewhere, with the screen hidden and without an announcement, shows at
// the next opening.
TEST_F(SettingPanelTest, ASwitchWhileHiddenShowsAtTheNextOpening) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Called on Localization directly, not through the language button, so nothing has told the
    // hidden screen to redraw itself. Its opening has to do that.
    Localization::Instance()->SetLanguage(Language::Chinese);
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_EQ(TextAt(std::string(kSettings) + "Title"), FileText("Chinese", "title_setting"));
}

// The legend of the amount letters opens from the settings and from the coin counter's "?",
// and speaks the language of the moment, switched while it was closed or not.
TEST_F(SettingPanelTest, TheAmountLegendOpensFromBothPlacesInTheLanguageOfTheMoment) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    const std::string s = kSettings;
    const std::string legend = "AmountLegendPanel/Root";
    EXPECT_EQ(TextAt(s + "LegendBtn/Text"), FileText("English", "legend_open"));
    ASSERT_TRUE(Press(s + "LegendBtn"));
    ASSERT_TRUE(Shown(legend));
    EXPECT_EQ(TextAt(legend + "/Bg/Title"), FileText("English", "legend_title"));
    // The whole legend is one text with a line per unit, so the first row is the part up to the
    // first line break.
    const std::string rows = TextAt(legend + "/Bg/Rows");
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "1K = 1,000 (thousand)");
    // The searches start at a line break, so they match whole rows in their order. After T, which
    // is 10^12, the single letters begin: 1a = 1,000T = 10^15.
    EXPECT_NE(rows.find("\n1T = 1,000B (trillion)\n1a = 1,000T\n"), std::string::npos) << rows;
    // The letters go up by 1,000 at a time, so z, 25 steps after a, is 10^90. The next unit is the
    // two-letter aa at 10^93, then ab.
    EXPECT_NE(rows.find("\n1z = 1,000y\n1aa = 1,000z\n1ab = 1,000aa\n"), std::string::npos) << rows;
    ASSERT_TRUE(Press(legend + "/Bg/CloseBtn"));
    EXPECT_FALSE(Shown(legend));

    // Switched while the legend is closed, so its next opening must pick up the new language.
    ASSERT_TRUE(Press(s + "Languages/ChineseT"));
    ASSERT_TRUE(Press(s + "CloseBtn"));
    // This button lies inside the counter's own button. It has to open the legend, while a press
    // on the counter around it, tried at the end, opens the shop.
    ASSERT_TRUE(Press("MainPanel/Root/TopBar/MoneyBtn/LegendBtn"));
    ASSERT_TRUE(Shown(legend));
    EXPECT_EQ(TextAt(legend + "/Bg/Title"), FileText("ChineseT", "legend_title"));
    EXPECT_EQ(TextAt(legend + "/Bg/Intro"), FileText("ChineseT", "legend_intro"));
    EXPECT_EQ(TextAt(legend + "/Bg/Rows").substr(0, TextAt(legend + "/Bg/Rows").find('\n')),
              "1K = 1,000（" + FileText("ChineseT", "legend_K") + "）");
    // The counter itself still opens the shop.
    ASSERT_TRUE(Press(legend + "/Bg/CloseBtn"));
    ASSERT_TRUE(Press("MainPanel/Root/TopBar/MoneyBtn"));
    EXPECT_TRUE(Shown("ShopPanel/Root"));
}


// ----- more settings: notation and reduced motion --------------------------------------------

class OptionsTest : public SettingPanelTest {
protected:
    static constexpr const char* kOptions = "OptionsPanel/Root/Bg/";
    void OpenOptions() {
        ASSERT_NO_FATAL_FAILURE(OpenSettings());
        ASSERT_TRUE(Press(std::string(kSettings) + "OptionsBtn"));
        ASSERT_TRUE(Shown("OptionsPanel/Root"));
    }
    // Closed from the top down, options before the settings under them, followed by a frame so the
    // farm is free for the presses that come next.
    void CloseAll() {
        ASSERT_TRUE(Press(std::string(kOptions) + "CloseBtn"));
        ASSERT_TRUE(Press(std::string(kSettings) + "CloseBtn"));
        world->Step(1.0f / 30);
    }
    // Counts the effect pieces by their name, so other children of the layer do not matter. A
    // missing layer fails in At and counts as 0.
    int Pieces() const {
        engine::GameObject* layer = At("FactoryPanel/Root/Effects");
        int n = 0;
        for (size_t i = 0; layer && i < layer->childCount(); ++i) {
            n += layer->child(i)->name() == Flourish::kPieceName;
        }
        return n;
    }
};

TEST_F(OptionsTest, EveryShownAmountFollowsTheNotationAtOnceAndKeepsIt) {
    store.SetString("money", "5.00M");
    // With one line owned three times and the next once, row 1 shows an upgrade price and row 2
    // the price of opening it.
    store.SetInt("f0u0", 3);
    store.SetInt("f0u1", 1);
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string o = kOptions;
    const std::string money = "MainPanel/Root/TopBar/MoneyBtn/Text";
    const std::string row1 = "FactoryPanel/Root/List/Viewport/Content/Unit1/Open/UpgradeBtn/Text";
    const std::string buy2 = "FactoryPanel/Root/List/Viewport/Content/Unit2/Lock/OpenBtn/Text";
    // The letters drop a fraction of zeros: the stored 5.00M is shown as 5M.
    EXPECT_EQ(TextAt(money), "5M");
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_EQ(TextAt(o + "NotationRow/Label"), "Numbers");
    // The three buttons show one amount in their own notation. 12.34T is 1.234 * 10^13, so the
    // scientific one reads 1.23e13; the engineering one keeps the exponent a multiple of three and
    // reads 12.3e12.
    EXPECT_EQ(TextAt(o + "Notations/Letters/Text"), "12.34T");
    EXPECT_EQ(TextAt(o + "Notations/Scientific/Text"), "1.23e13");
    EXPECT_EQ(TextAt(o + "Notations/Engineering/Text"), "12.3e12");
    EXPECT_TRUE(Shown(o + "Notations/Letters/Select"));
    EXPECT_FALSE(Shown(o + "Notations/Scientific/Select"));

    struct Step {
        const char* button;
        int saved;
        const char* money;
        const char* upgrade;
        const char* buy;
    };
    // The price of row 2 tells the two apart: 140,000 is 1.40e5 or 140e3. The other two amounts
    // have exponents 6 and 3, already multiples of three, and read the same in both.
    for (const Step& step : {Step{"Scientific", 1, "5.00e6", "2.40e3", "1.40e5"},
                             Step{"Engineering", 2, "5.00e6", "2.40e3", "140e3"}}) {
        ASSERT_TRUE(Press(o + "Notations/" + step.button));
        EXPECT_EQ(store.GetInt("amountNotation", -1), step.saved);
        EXPECT_TRUE(Shown(o + "Notations/" + step.button + "/Select"));
        EXPECT_FALSE(Shown(o + "Notations/Letters/Select"));
        // The screens under the options, redrawn in the same frame.
        EXPECT_EQ(TextAt(money), step.money);
        EXPECT_EQ(TextAt(row1), step.upgrade);
        EXPECT_EQ(TextAt(buy2), step.buy);
    }
    // The saved state keeps the letters: notation is how amounts are shown, not stored.
    EXPECT_EQ(store.GetString("money", ""), "5.00M");

    ASSERT_NO_FATAL_FAILURE(Start());
    // The new world draws its prices in the saved notation from the start, before the options are
    // opened.
    EXPECT_EQ(TextAt(buy2), "140e3");
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_TRUE(Shown(o + "Notations/Engineering/Select"));
    ASSERT_TRUE(Press(o + "Notations/Letters"));
    EXPECT_EQ(TextAt(buy2), "140K");
    EXPECT_EQ(TextAt(money), "5M");

    // The "?" beside the choice opens the legend of the letters over it.
    ASSERT_TRUE(Press(o + "NotationRow/LegendBtn"));
    EXPECT_TRUE(Shown("AmountLegendPanel/Root"));
}

TEST_F(OptionsTest, ANotationOutOfRangeIsReadAsTheNearestOne) {
    store.SetInt("amountNotation", 7);
    store.SetString("money", "5.00M");
    ASSERT_NO_FATAL_FAILURE(Start());
    // 7 lies above the last notation, so it is brought down to 2, Engineering, and the corrected
    // value is written back to the store.
    EXPECT_EQ(store.GetInt("amountNotation", -1), 2);
    EXPECT_EQ(TextAt("MainPanel/Root/TopBar/MoneyBtn/Text"), "5.00e6");
    // Asserted before front() is called, which has no defined result on an empty list. The report
    // has to name the key.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("amountNotation"), std::string::npos) << errors.front();
}

TEST_F(OptionsTest, ReducedMotionFollowsTheDeviceUntilChosenAndTurnsBurstsIntoFades) {
    device.reducedMotion = true;
    store.SetInt("f0u0", 1);
    // Coins waiting on the farm, so that the collect button near the end has something to pay out.
    store.SetString("f0um", "50.00");
    store.SetString("money", "1.00M");
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string toggle = std::string(kOptions) + "MotionRow/MotionBtn";
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    EXPECT_TRUE(Shown(toggle + "/Open")) << "the device asks for less motion";
    // The device's wish is followed but not saved. A key appears once the player presses the
    // toggle, and from then on the saved choice counts.
    EXPECT_FALSE(store.HasKey("reducedMotion"));
    ASSERT_TRUE(Press(toggle));
    // The default of -1 keeps a missing key apart from a saved 0, which here means that the player
    // turned reduced motion off against the device.
    EXPECT_EQ(store.GetInt("reducedMotion", -1), 0);
    EXPECT_TRUE(Shown(toggle + "/Close"));
    // Pressed a second time because the rest of the test needs reduced motion on.
    ASSERT_TRUE(Press(toggle));
    EXPECT_EQ(store.GetInt("reducedMotion", -1), 1);
    EXPECT_TRUE(Shown(toggle + "/Open"));
    ASSERT_NO_FATAL_FAILURE(CloseAll());

    // A line bought: one sparkle, fading where it stands, instead of a burst.
    ASSERT_TRUE(Press("FactoryPanel/Root/List/Viewport/Content/Unit1/Lock/OpenBtn"));
    EXPECT_EQ(store.GetInt("f0u1", -1), 1);
    ASSERT_EQ(Pieces(), 1);
    engine::GameObject* layer = At("FactoryPanel/Root/Effects");
    // New pieces are added at the end of the layer, so the last child is the sparkle just made.
    engine::GameObject* glow = layer->child(layer->childCount() - 1);
    const engine::Vector3 at = glow->position();
    world->Step(0.1f);
    // The same position with a lower alpha is what makes it a fade and not a flight. After five
    // more steps, 0.6 seconds in all, it has to be gone.
    EXPECT_EQ(glow->position(), at);
    EXPECT_LT(glow->GetComponent<engine::Image>()->color.a, 1.0f);
    for (int i = 0; i < 5; ++i) world->Step(0.1f);
    EXPECT_EQ(Pieces(), 0);

    // Collected: the counter shows the sum at once and the coins fade on it.
    auto* mainPanel = world->FindObjectOfType<MainPanel>();
    ASSERT_NE(mainPanel, nullptr);
    ASSERT_TRUE(Press("FactoryPanel/Root/GetBtn"));
    ASSERT_TRUE(mainPanel->moneyRoll);
    EXPECT_FALSE(mainPanel->moneyRoll->Rolling());
    engine::GameObject* burst = At("FlyCoinPanel")->FindChild("FlyCoin");
    ASSERT_NE(burst, nullptr);
    // The coins appear at the counter itself and do not travel to it from the collect button.
    EXPECT_EQ(burst->position(), mainPanel->moneyTsf->position());
}

TEST_F(OptionsTest, StatisticsShowTheFiguresAndTheChartOfTheRecord) {
    store.SetString("statCoins", "1.20M");
    store.SetInt("statEggs", 494);
    // Play time is shown in whole hours and minutes: 3720 s = 3600 + 120 is "1 h 2 min", and the
    // 7200 s away are "2 h 0 min".
    store.SetInt("statPlaySeconds", 3720);
    store.SetInt("statAwaySeconds", 7200);
    store.SetString("statAwayCoins", "500K");
    store.SetInt("statBoosts", 2);
    store.SetInt("statVideos", 3);
    store.SetString("statBestOutput", "69.50");
    // Read once and used for both samples and for the weekly steps, so they all measure from the
    // same moment.
    const int64_t now = Util::NowSeconds();
    OutputRecord record;
    // 1200 s are two ten-minute steps, so the two samples cannot share a bar of the day chart.
    record.Add(now - 1200, BigAmount(100.0));
    record.Add(now, BigAmount(1000.0));
    store.SetString("statSamples", record.ToText());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    ASSERT_TRUE(Press(std::string(kOptions) + "StatisticsBtn"));
    const std::string st = "StatisticsPanel/Root/Bg/";
    ASSERT_TRUE(Shown("StatisticsPanel/Root"));
    EXPECT_EQ(TextAt(st + "Title"), "Statistics");
    const std::pair<const char*, const char*> figures[] = {
        {"Coins", "1.20M"},    {"Eggs", "494"},   {"Played", "1 h 2 min"}, {"Away", "2 h 0 min"},
        {"AwayPaid", "500K"}, {"Boosts", "2"},   {"Videos", "3"},         {"Best", "69.50/s"}};
    for (const auto& [row, value] : figures) {
        EXPECT_EQ(TextAt(st + "Figures/" + row + "/Value"), value) << row;
    }
    const auto bars = [&] {
        int n = 0;
        // Asks for each bar by its number, hidden ones included, so a chart with too few bars
        // fails in At.
        for (int i = 0; i < StatisticsPanel::kBarCount; ++i) {
            n += Shown(st + "Chart/Bar" + std::to_string(i));
        }
        return n;
    };
    // The day: two ten-minute steps sampled, the newest at the right, the taller one.
    EXPECT_TRUE(Shown(st + "Spans/Day/Select"));
    EXPECT_EQ(bars(), 2);
    // A day has 24 * 6 = 144 ten-minute steps, numbered from 0, so the newest is bar 143.
    EXPECT_TRUE(Shown(st + "Chart/Bar143"));
    EXPECT_EQ(TextAt(st + "High"), "1K/s");
    EXPECT_EQ(TextAt(st + "Low"), "100.00/s");
    EXPECT_FALSE(Shown(st + "Chart/Empty"));
    ASSERT_TRUE(Press(st + "Spans/Week"));
    EXPECT_TRUE(Shown(st + "Spans/Week/Select"));
    // Whether samples 20 minutes apart share a weekly step depends on the time of day the test
    // runs, so the expected count is worked out from the record and not written as a number.
    int weekSteps = 0;
    for (const int64_t v : record.Steps(OutputRecord::Span::Week, now)) {
        weekSteps += v != OutputRecord::kNone;
    }
    EXPECT_EQ(bars(), weekSteps);

    // Another notation redraws the open screen.
    ASSERT_TRUE(Press(st + "CloseBtn"));
    ASSERT_TRUE(Press(std::string(kOptions) + "Notations/Scientific"));
    ASSERT_TRUE(Press(std::string(kOptions) + "StatisticsBtn"));
    EXPECT_EQ(TextAt(st + "Figures/Coins/Value"), "1.20e6");
}

TEST_F(OptionsTest, StatisticsWithoutARecordSayThatTheChartFillsAsYouPlay) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    ASSERT_TRUE(Press(std::string(kOptions) + "StatisticsBtn"));
    // The notice is a child of the chart that is shown when no step has a sample; the test before
    // this one checks that it is hidden when there are bars.
    EXPECT_TRUE(Shown("StatisticsPanel/Root/Bg/Chart/Empty"));
    EXPECT_EQ(TextAt("StatisticsPanel/Root/Bg/Chart/Empty"), FileText("English", "stat_none"));
    EXPECT_EQ(TextAt("StatisticsPanel/Root/Bg/Figures/Played/Value"), "0 h 0 min");
}

// A start played through the choices a player makes and a few minutes of the farm: every
// key the game writes on the way has its row among the saved keys.
TEST_F(OptionsTest, EveryKeyTheGameWritesHasItsRowAmongTheSavedKeys) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string farm = "FactoryPanel/Root/";
    ASSERT_TRUE(Press(farm + "BulkBar/Ten"));
    ASSERT_TRUE(Press(farm + "List/Viewport/Content/Unit0/Lock/OpenBtn"));
    // 200 steps of one second give the opened line time to earn, so that the collecting and the
    // upgrade below have coins to work with.
    for (int i = 0; i < 200; ++i) world->Step(1.0f);
    ASSERT_TRUE(Press(farm + "GetBtn"));
    ASSERT_TRUE(Press(farm + "List/Viewport/Content/Unit0/Open/UpgradeBtn"));
    ASSERT_NO_FATAL_FAILURE(OpenOptions());
    const std::string o = kOptions;
    ASSERT_TRUE(Press(o + "Notations/Engineering"));
    ASSERT_TRUE(Press(o + "MotionRow/MotionBtn"));
    ASSERT_TRUE(Press(o + "StatisticsBtn"));
    ASSERT_TRUE(Press("StatisticsPanel/Root/Bg/CloseBtn"));
    ASSERT_TRUE(Press(o + "CloseBtn"));
    const std::string s = kSettings;
    ASSERT_TRUE(Press(s + "SoundRow/SoundBtn"));
    ASSERT_TRUE(Press(s + "MusicRow/MusicBtn"));
    ASSERT_TRUE(Press(s + "Languages/ChineseT"));
    ASSERT_TRUE(Press(s + "CloseBtn"));
    // Sent last, so that keys written when the game goes to the background are checked with the
    // others.
    world->BroadcastPause(true);
    // Guards the check below, which would also pass if the presses had written little. These keys
    // prove that the way really went through the choices.
    for (const char* key : {"bulkBuyMode", "f0u0", "money", "amountNotation", "reducedMotion",
                            "SoundTarnix", "MusicKey", "systemLanguage", "statSamples",
                            "offlineStartTime"}) {
        EXPECT_TRUE(store.HasKey(key)) << key << " was not written on the way";
    }
    // A newly added saved key that is written on this way fails here until it is declared, and the
    // failure lists it by name.
    EXPECT_EQ(UndeclaredKeys(store.All()), std::vector<std::string>{});
}

// ----- the keyboard ----------------------------------------------------------------------------

class KeyboardTest : public SettingPanelTest {
protected:
    // The keyboard control is added by hand after the scene is up. quitAsks is set before the step
    // that follows, so the control has it from its first frame.
    void StartWithKeys(bool quitAsks = true) {
        ASSERT_NO_FATAL_FAILURE(Start());
        auto* keys = world->CreateObject("KeyboardControl")->AddComponent<KeyboardControl>();
        keys->quitAsks = quitAsks;
        world->Step(0.0f);
    }
    // A key is followed by two frames, so that what it opens or closes in the first has settled
    // before the test looks.
    void Key(engine::KeyCode key) {
        world->PressKey(key);
        world->Step(1.0f / 30);
        world->Step(1.0f / 30);
    }
    // Whether the object is there and shown; no failure when it is not there at all.
    bool ShownIfAny(const std::string& path) const {
        engine::GameObject* canvas = world->Find("UIRootCanvas");
        engine::GameObject* o = canvas ? canvas->FindChild(path) : nullptr;
        return o && o->activeInHierarchy();
    }
    // A row without a ring counts as unmarked, whether the ring is hidden or was never made, hence
    // ShownIfAny.
    bool Marked(int row) const {
        return ShownIfAny("FactoryPanel/Root/List/Viewport/Content/Unit" + std::to_string(row) +
                          "/FocusRing");
    }
};

TEST_F(KeyboardTest, ArrowsMarkARowEnterPressesItSpaceCollects) {
    // Enough money for the purchases below, 70 coins waiting to be collected, and two open lines,
    // so that row 2 is the one on offer.
    store.SetString("money", "5.00M");
    store.SetString("f0um", "70.00");
    store.SetInt("f0u0", 3);
    store.SetInt("f0u1", 1);
    ASSERT_NO_FATAL_FAILURE(StartWithKeys());
    // Nothing is marked until an arrow is pressed: Enter alone buys nothing.
    Key(engine::KeyCode::Enter);
    EXPECT_EQ(store.GetInt("f0u0", 0), 3);
    Key(engine::KeyCode::Down);
    EXPECT_TRUE(Marked(0));
    Key(engine::KeyCode::Enter);
    EXPECT_EQ(store.GetInt("f0u0", 0), 4);
    // The first arrow marked row 0, so two more lead over row 1 to row 2. The mark has to move
    // along and not stay on the rows it passed.
    Key(engine::KeyCode::Down);
    Key(engine::KeyCode::Down);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(1));
    // The offered line is bought, and the mark stays on its row, now an upgrade.
    Key(engine::KeyCode::Enter);
    // The default of -1 differs from both outcomes, so a line that was never bought cannot be
    // mistaken for one at level 1.
    EXPECT_EQ(store.GetInt("f0u2", -1), 1);
    EXPECT_TRUE(Marked(2));
    Key(engine::KeyCode::Enter);
    EXPECT_EQ(store.GetInt("f0u2", -1), 2);
    Key(engine::KeyCode::Up);
    EXPECT_TRUE(Marked(1));
    Key(engine::KeyCode::Space);
    // Collecting empties the waiting coins, and the emptied sum is already in the store.
    EXPECT_EQ(store.GetString("f0um", ""), "0.00");
}

TEST_F(KeyboardTest, DigitsOpenTheMenusEscClosesTheTopWindowThenAsksBeforeQuitting) {
    ASSERT_NO_FATAL_FAILURE(StartWithKeys());
    Key(engine::KeyCode::Digit1);
    EXPECT_TRUE(Shown("ShopPanel/Root"));
    // Under the shop the menu is covered: a digit opens nothing more.
    Key(engine::KeyCode::Digit6);
    EXPECT_FALSE(Shown("SettingPanel/Root"));
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("ShopPanel/Root"));
    Key(engine::KeyCode::Digit6);
    EXPECT_TRUE(Shown("SettingPanel/Root"));
    // Options over settings makes two windows, so the next two Escapes show that one window is
    // closed per press, the upper one first.
    ASSERT_TRUE(Press(std::string(kSettings) + "OptionsBtn"));
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("OptionsPanel/Root"));
    EXPECT_TRUE(Shown("SettingPanel/Root"));
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("SettingPanel/Root"));

    // On the farm screen Esc asks first; Esc again says no, Enter says yes.
    Key(engine::KeyCode::Escape);
    EXPECT_TRUE(Shown("MessageBoxUI/Root"));
    EXPECT_FALSE(world->quitRequested());
    Key(engine::KeyCode::Escape);
    // Asked through ShownIfAny because the box may be hidden or gone altogether after the answer.
    EXPECT_FALSE(ShownIfAny("MessageBoxUI/Root"));
    Key(engine::KeyCode::Escape);
    // The second Escape had refused, so the question is opened again to be answered with yes.
    Key(engine::KeyCode::Enter);
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(KeyboardTest, WhereTheGameCannotQuitEscOnTheFarmDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartWithKeys(false));
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(ShownIfAny("MessageBoxUI/Root"));
    EXPECT_FALSE(world->quitRequested());
}

TEST_F(KeyboardTest, KeysPassTheTutorialsGateAsTapsDo) {
    // Replaces the 21 from SetUp, and has to be stored before the start for the tutorial to run.
    store.SetInt("guideIndex", 0);
    ASSERT_NO_FATAL_FAILURE(StartWithKeys());
    world->Step(0.3f);
    ASSERT_TRUE(Shown("GuidePanel/DialogRoot"));
    // The menu is hidden and the farm under the dim: only the tutorial's answer is reached.
    Key(engine::KeyCode::Digit1);
    EXPECT_FALSE(Shown("ShopPanel/Root"));
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(ShownIfAny("MessageBoxUI/Root"));
    // Compared as greater than before and not with a fixed number, so the test does not depend on
    // how many steps one answer moves the tutorial on.
    const int before = store.GetInt("guideIndex", 0);
    Key(engine::KeyCode::Space);
    world->Step(0.3f);
    EXPECT_GT(store.GetInt("guideIndex", 0), before);
}

}  // namespace
}  // namespace zorbel::testing
