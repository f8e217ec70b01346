// The consent dialog as the program builds it: the app shell with the shipped
// configuration, the dialog prefab, its clickable phrases and its two buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/PrivacyHyperText.h"
#include "app/PrivacyUI.h"
#include "platform/Config.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/RectTransform.h"
#include "scenes/AppPanelsBuilder.h"
#include "scenes/AppShell.h"
#include "ui/EventManager.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel {
namespace {

// These addresses are written out and not read from the configuration, so that a changed link in
// the shipped file makes the tests fail.
constexpr const char* kPrivacyUrl = "https://www.tarnixgames.cn/zorbel/privacy.html";
constexpr const char* kGooglePrivacyUrl = "https://www.tarnixgames.com/zorbel/privacy-policy.html";
constexpr const char* kAgreementUrl = "https://www.tarnixgames.cn/zorbel/user-agreement.html";

// The shipped configuration with nothing but the channel replaced. If it cannot be loaded, the
// failure is recorded and an empty object stands in, so the caller still gets a Config and no
// empty optional is read.
Config ShippedConfig(const std::string& channel = "Sorvik") {
    std::string error;
    std::optional<Config> shipped = Config::Load(Config::DefaultFile(), error);
    EXPECT_TRUE(shipped) << error;
    nlohmann::json root = shipped ? shipped->Root() : nlohmann::json::object();
    root["channel"] = channel;
    return Config(root);
}

class PrivacyUITest : public testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Saved before the shell is built, so that it starts in Chinese; the literal button texts
        // and the three-byte steps into the phrases rely on that.
        store.SetString("systemLanguage", "Chinese");
        world->SetScreenSize(750, 1334);  // one layout unit a pixel
    }
    // The clickable phrases in the language of the moment.
    static std::string PolicyPhrase() { return Localization::Text(PrivacyUI::privacyStr); }
    static std::string AgreementPhrase() { return Localization::Text(PrivacyUI::userAgreementStr); }
    // The program's start-up: the shell, then frames until everything has started.
    AppShell Start(const std::string& channel = "Sorvik") {
        AppShell shell = BuildAppShell(*world, ShippedConfig(channel));
        EXPECT_NE(shell.privacyUI, nullptr);
        Step();
        Step();
        return shell;
    }
    // A second run of the program on the same saved state.
    AppShell Restart(const std::string& channel = "Sorvik") {
        // Only the world is replaced; the fixture's store keeps its values, which is what makes
        // this a second run. The screen size belongs to the world and has to be set again. Objects
        // reached through an earlier AppShell are gone after this.
        world.reset();
        world = std::make_unique<engine::World>();
        world->SetScreenSize(750, 1334);
        return Start(channel);
    }
    static bool Shown(const AppShell& shell) {
        return shell.privacyUI && shell.privacyUI->IsShow();
    }
    bool Press(engine::Button* button) {
        // The press takes the dispatcher's way and does not call the button's handler itself, so a
        // button that cannot be reached, as on a hidden dialog, answers false.
        return world->pointerDispatcher().ClickObject(button->gameObject());
    }
    // A point over the character at byte `offset` of the text, found with the text's own
    // character lookup.
    static std::optional<engine::Vector2> PointOver(const engine::Text& text, size_t offset) {
        const engine::Rect r = text.rectTransform()->WorldRect();
        // Probes a grid from the top line downwards, since y grows upwards, at a quarter of the
        // font size: with size 24 the points lie 6 apart and start 3 inside the edge. That is fine
        // enough not to step over a full-width character. The first hit is returned, and nothing
        // if the character was not laid out.
        const float step = static_cast<float>(text.fontSize) / 4;
        for (float y = r.y + r.height - step / 2; y > r.y; y -= step) {
            for (float x = r.x + step / 2; x < r.x + r.width; x += step) {
                if (text.CharacterIndexAt({x, y}) == static_cast<int>(offset)) {
                    return engine::Vector2{x, y};
                }
            }
        }
        return std::nullopt;
    }
};

// ----- the consent flow

struct FlowCase {
    const char* channel;
    int savedConsent;  // -1: nothing saved
    bool dialogShown;
};

// Uses WithParamInterface and not TestWithParam, because PrivacyUITest already brings in the
// testing::Test base and a second one would clash.
class ConsentFlowTest : public PrivacyUITest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ConsentFlowTest, TheDialogShowsAtStartOnlyWhereTheChannelAndTheSavedAnswerAskForIt) {
    const FlowCase c = GetParam();
    // With -1 the key stays absent, which is a different start from a saved 0; the CoolApk case
    // shows that a saved 0 is asked again too.
    if (c.savedConsent >= 0) store.SetInt(UConst::Key_Show_Privacy, c.savedConsent);
    const AppShell shell = Start(c.channel);
    EXPECT_EQ(Shown(shell), c.dialogShown) << c.channel;
    // The two states are opposites: where no dialog is needed the SDKs start right away, and where
    // it shows they wait for the answer.
    EXPECT_EQ(shell.sdkManager->IsSdkInitialized(), !c.dialogShown) << c.channel;
    if (c.dialogShown) {
        EXPECT_EQ(shell.privacyUI->okText->text(), "同意");
        EXPECT_EQ(shell.privacyUI->cancelText->text(), "拒绝");
    }
}

// Sorvik appears twice to separate the two reasons: unanswered it asks, with a saved 1 it does
// not. GooglePlay and TapIO skip the dialog with nothing saved, so there the channel alone
// decides.
INSTANTIATE_TEST_SUITE_P(Channels, ConsentFlowTest,
                         ::testing::Values(FlowCase{"Sorvik", -1, true}, FlowCase{"None", -1, true},
                                           FlowCase{"AppleStore", -1, true},
                                           FlowCase{"CoolApk", 0, true},
                                           FlowCase{"GooglePlay", -1, false},
                                           FlowCase{"TapIO", -1, false},
                                           FlowCase{"Sorvik", 1, false}));

TEST_F(PrivacyUITest, AgreeStoresTheAnswerHidesTheDialogStartsTheSdksAndIsNotAskedAgain) {
    const AppShell shell = Start();
    ASSERT_TRUE(Shown(shell));
    ASSERT_FALSE(shell.sdkManager->IsSdkInitialized());

    ASSERT_TRUE(Press(shell.privacyUI->okButton.Get()));
    EXPECT_EQ(store.GetInt(UConst::Key_Show_Privacy, 0), 1);
    EXPECT_FALSE(Shown(shell));
    EXPECT_TRUE(shell.sdkManager->IsSdkInitialized());
    // Starting the SDKs creates the adapter as a child object of the manager, so the child proves
    // that more than a flag was set.
    EXPECT_NE(shell.sdkManager->gameObject()->FindChild("AdmobSDK"), nullptr);

    // The new world knows the answer only from the store.
    const AppShell again = Restart();
    EXPECT_FALSE(Shown(again));
    EXPECT_TRUE(again.sdkManager->IsSdkInitialized());
}

TEST_F(PrivacyUITest, RefuseOnTheDesktopKeepsTheDialogAndStartsNothingUntilAgree) {
    const AppShell shell = Start();
    ASSERT_TRUE(Shown(shell));
    // Twice, because the first refusal must leave the buttons connected and the dialog able to
    // take another.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Press(shell.privacyUI->cancelButton.Get()));
        Step();
        EXPECT_TRUE(Shown(shell));
        // Tests for the key and not for its value: a refusal writes nothing at all, not even a 0.
        EXPECT_FALSE(store.HasKey(UConst::Key_Show_Privacy));
        EXPECT_FALSE(shell.sdkManager->IsSdkInitialized());
        // No children means that no adapter object was created, not even one that is still idle.
        EXPECT_EQ(shell.sdkManager->gameObject()->childCount(), 0u);
        EXPECT_FALSE(world->quitRequested());
    }
    // Refusing twice takes nothing away from agreeing afterwards.
    ASSERT_TRUE(Press(shell.privacyUI->okButton.Get()));
    EXPECT_EQ(store.GetInt(UConst::Key_Show_Privacy, 0), 1);
    EXPECT_TRUE(shell.sdkManager->IsSdkInitialized());

    // A refusal from a later start (refused before any answer was saved) asks again.
    store.Clear();
    const AppShell later = Restart();
    EXPECT_TRUE(Shown(later));
}

TEST_F(PrivacyUITest, TheDialogDrawsAboveTheScenesScreensAndSurvivesASceneLoad) {
    world->RegisterScene("Game", [](engine::Scene& scene) {
        // The scene brings its own canvas, which is created after the dialog's, so creation order
        // alone would put it on top.
        scene.CreateUIObject("GameCanvas")->AddComponent<engine::Canvas>();
    });
    const AppShell shell = Start();
    ASSERT_TRUE(world->LoadScene("Game"));
    Step();
    ASSERT_NE(shell.privacyUI, nullptr);
    const std::vector<engine::Canvas*> order = engine::Canvas::InDrawOrder(*world);
    ASSERT_FALSE(order.empty());
    // The canvas drawn last covers the others, so the dialog's canvas has to be at the end of the
    // order.
    EXPECT_EQ(order.back()->gameObject()->name(), "AppCanvas");
    EXPECT_TRUE(Shown(shell));
    ASSERT_TRUE(Press(shell.privacyUI->okButton.Get()));
    EXPECT_TRUE(shell.sdkManager->IsSdkInitialized());
}

// ----- the clickable phrases

TEST_F(PrivacyUITest, EachPhraseIsClickableAtItsFirstOccurrenceAndOpensItsDocument) {
    const AppShell shell = Start();
    PrivacyHyperText* terms = shell.privacyUI->hyperText.Get();
    ASSERT_NE(terms, nullptr);
    const std::string& text = terms->text();
    // A precondition of the test: if the policy were named only once, the part about later
    // occurrences would be skipped and prove nothing.
    ASSERT_NE(text.find(PolicyPhrase(), text.find(PolicyPhrase()) + 1), std::string::npos)
        << "the laid-out terms name the privacy policy twice";

    struct Phrase {
        std::string phrase;
        const char* link;
    };
    for (const Phrase& p :
         {Phrase{PolicyPhrase(), kPrivacyUrl}, Phrase{AgreementPhrase(), kAgreementUrl}}) {
        SCOPED_TRACE(std::string(p.phrase));
        const size_t first = text.find(p.phrase);
        const size_t second = text.find(p.phrase, first + 1);
        ASSERT_NE(first, std::string::npos);

        device.links.clear();
        // Offsets count bytes, and a Chinese character or bracket takes three in UTF-8. Adding 3
        // steps over the phrase's opening character and stays well inside the mark: a phrase found
        // at byte 30 is clicked at byte 33.
        const auto over = PointOver(*terms, first + 3);  // the phrase's first character
        ASSERT_TRUE(over);
        world->pointerDispatcher().Click(*over);
        EXPECT_EQ(device.links, std::vector<std::string>{p.link});

        if (second != std::string::npos) {
            device.links.clear();
            const auto later = PointOver(*terms, second + 3);
            ASSERT_TRUE(later);
            world->pointerDispatcher().Click(*later);
            EXPECT_TRUE(device.links.empty()) << "a later occurrence is plain text";
        }
    }
    // The marks are exactly the two first occurrences, in the dialog's colour.
    ASSERT_EQ(terms->clickableRanges().size(), 2u);
    for (const engine::ClickableRange& r : terms->clickableRanges()) {
        EXPECT_EQ(r.color, shell.privacyUI->hyperColor);
        const std::string marked = text.substr(r.start, r.length);
        // `find` returns the first occurrence, so equality rules out a mark on a later one.
        EXPECT_EQ(r.start, text.find(marked)) << marked;
    }
}

TEST_F(PrivacyUITest, ThePrivacyPhraseOpensTheChinesePolicyEvenWhereSettingsOpenTheOtherOne) {
    const AppShell shell = Start("AppleStore");
    ASSERT_TRUE(Shown(shell));
    PrivacyHyperText* terms = shell.privacyUI->hyperText.Get();
    const auto over = PointOver(*terms, terms->text().find(PolicyPhrase()) + 3);
    ASSERT_TRUE(over);
    world->pointerDispatcher().Click(*over);
    shell.main->OpenPrivacy();
    // The order shows who opened what: the phrase leads to the Chinese policy first, then the
    // settings' call picks the international one because the channel is AppleStore.
    EXPECT_EQ(device.links, (std::vector<std::string>{kPrivacyUrl, kGooglePrivacyUrl}));
}

// Tests the text element alone, without shell or dialog, so that phrases and callbacks can be
// chosen freely.
class HyperTextTest : public testing::AppFixture {
protected:
    PrivacyHyperText* Make(std::string text) {
        auto* t = world->CreateUIObject("Terms")->AddComponent<PrivacyHyperText>();
        t->SetText(std::move(text));
        return t;
    }
    std::vector<std::string> Marked(const PrivacyHyperText& t) const {
        std::vector<std::string> out;
        for (const auto& r : t.clickableRanges()) out.push_back(t.text().substr(r.start, r.length));
        return out;
    }
};

TEST_F(HyperTextTest, MarksFollowTheTextAndIgnoreIncompleteRegistrations) {
    PrivacyHyperText* t = Make("请阅读《用户协议》。");
    std::vector<std::string> clicked;
    auto record = [&](const std::string& s) { clicked.push_back(s); };
    // This form gives the mark a colour of its own; the form without a colour, used below, takes
    // the element's.
    t->OnClick("《用户协议》", engine::Color::FromHex(0xFF0000), record);
    t->OnClick("《隐私政策》", record);  // not in the text yet
    t->OnClick("", record);
    t->OnClick("《其他》", nullptr);
    // The phrase missing from the text is kept, since a later text may contain it. The empty
    // phrase and the one without a callback are dropped at registration and can never be marked.
    EXPECT_EQ(t->entries.size(), 2u);
    EXPECT_EQ(Marked(*t), std::vector<std::string>{"《用户协议》"});

    // A new text is marked anew: the phrases' new places, the newly present one too, and the
    // one without a callback never.
    t->SetText("《其他》和《隐私政策》以及《用户协议》和《隐私政策》");
    // The marks come in the order of registration, not of place. In the new text the policy phrase
    // starts at byte 15 (four characters and one more, three bytes each) and the agreement at byte
    // 39, yet the agreement is listed first. The policy's second occurrence at the end gets no
    // mark.
    EXPECT_EQ(Marked(*t), (std::vector<std::string>{"《用户协议》", "《隐私政策》"}));
    EXPECT_EQ(t->clickableRanges()[1].color, t->color) << "the element's own colour";
    EXPECT_EQ(t->clickableRanges()[1].start, t->text().find("《隐私政策》"));

    // Runs the callback stored in the mark directly. It passes on the text it is given, so an
    // arbitrary "x" is enough to recognise the right one.
    t->clickableRanges()[0].onClick("x");
    EXPECT_EQ(clicked, std::vector<std::string>{"x"});

    t->RemoveListeners();
    EXPECT_TRUE(t->entries.empty());
    EXPECT_TRUE(t->clickableRanges().empty());
    // A new text is marked from the registrations; setting one that contains the phrase shows that
    // these are gone too, and not merely the marks of the old text.
    t->SetText("《用户协议》");
    EXPECT_TRUE(t->clickableRanges().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ----- filling in and showing

class ShowPrivacyTest : public PrivacyUITest {
protected:
    void SetUp() override {
        PrivacyUITest::SetUp();
        // The prefab is found by its path further down, so it has to be registered first.
        RegisterAppPanelPrefabs(world->resources());
        main = world->CreateObject("Main")->AddComponent<Main>();
        // The component stays disabled and the test does by hand what it needs: the title table
        // for the game's name and the one link it sets. No consent gate opens by itself, so each
        // test shows the dialog with its own arguments.
        main->SetEnabled(false);
        main->InitTarnixGameData();
        main->links.privacyUrl = kPrivacyUrl;
        auto* canvas = world->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // Placed under a canvas, which the dialog needs to be laid out and to take presses. The
        // frame after it lets the components start before a test uses them.
        dialog = world->InstantiatePrefab("UI/Panel/PrivacyUI", canvas)->GetComponent<PrivacyUI>();
        Step();
    }
    Main* main = nullptr;
    PrivacyUI* dialog = nullptr;
};

TEST_F(ShowPrivacyTest, EveryPlaceholderTakesTheTitlesNameAndThePhrasesStayClickable) {
    main->gameType = EGameType::GardenGrow;
    const std::string name = main->GetTarnixGameData(EGameType::GardenGrow)->GameName();
    ASSERT_FALSE(name.empty());
    dialog->ShowPrivacyUI("", "", nullptr, nullptr);
    const std::string& text = dialog->privacyText->text();
    // The terms contain the placeholder GameName; finding none afterwards means every occurrence
    // was replaced, not just the first.
    EXPECT_EQ(text.find("GameName"), std::string::npos) << text;
    EXPECT_EQ(text.find("欢迎来到" + name + "！"), 0u) << text;
    // Showing the dialog looks up the current title's record and leaves it in the bootstrap as a
    // side effect.
    EXPECT_EQ(main->curGameData->gameType, EGameType::GardenGrow);
    ASSERT_EQ(dialog->hyperText->clickableRanges().size(), 2u);
    const engine::ClickableRange& r = dialog->hyperText->clickableRanges()[0];
    // The marks have to be computed after the names are filled in. The placeholder has 8 bytes, so
    // a name of 12 bytes moves everything behind it by 4, and a mark taken earlier would cut
    // through characters.
    EXPECT_EQ(text.substr(r.start, r.length), PolicyPhrase()) << "the mark moved with the name";
}

TEST_F(ShowPrivacyTest, ThisGameWithoutARecordShowsItsOwnName) {
    main->gameType = EGameType::Zorbel;
    ASSERT_FALSE(main->GetTarnixGameData(EGameType::Zorbel));
    dialog->ShowPrivacyUI("", "", nullptr, nullptr);
    const std::string& text = dialog->privacyText->text();
    EXPECT_EQ(text.find("GameName"), std::string::npos) << text;
    // The title table lists only the other games, so this game's name comes from its localisation
    // key and the terms still get a name in place of the placeholder.
    EXPECT_NE(text.find(Localization::Text(TitleNameKey(EGameType::Zorbel))), std::string::npos)
        << text;
    EXPECT_FALSE(main->curGameData);
}

// A language switched while the dialog is up: title, terms, phrases and buttons follow at
// once, and the marks sit on the new language's phrases.
TEST_F(ShowPrivacyTest, TheDialogFollowsALanguageSwitch) {
    main->gameType = EGameType::Zorbel;
    // The labels are passed as finished texts in the current language, and yet they have to change
    // with the language below.
    dialog->ShowPrivacyUI(Localization::Text(ConsentDialog::kAgreeKey),
                          Localization::Text(ConsentDialog::kRefuseKey), nullptr, nullptr);
    EXPECT_EQ(dialog->titleText->text(), "用户协议与隐私政策");
    EXPECT_EQ(dialog->okText->text(), "同意");
    for (const char* language : {"English", "ChineseTraditional"}) {
        SCOPED_TRACE(language);
        Localization::Instance()->SetLanguage(LanguageFromName(language));
        // SetLanguage changes what the lookups return, and the event tells the open dialog to fill
        // itself in again. No frame runs before the checks, so the dialog must do so within
        // PushEvent.
        EventManager::Instance().PushEvent(UConst::Event_LanguageChanage);
        EXPECT_EQ(dialog->titleText->text(), Localization::Text(PrivacyUI::kTitleKey));
        EXPECT_EQ(dialog->okText->text(), Localization::Text(ConsentDialog::kAgreeKey));
        EXPECT_EQ(dialog->cancelText->text(), Localization::Text(ConsentDialog::kRefuseKey));
        const std::string& text = dialog->privacyText->text();
        EXPECT_EQ(text.find("GameName"), std::string::npos) << text;
        ASSERT_EQ(dialog->hyperText->clickableRanges().size(), 2u);
        std::vector<std::string> marked;
        for (const auto& r : dialog->hyperText->clickableRanges()) {
            marked.push_back(text.substr(r.start, r.length));
        }
        // The old marks hold byte positions of the previous language's text. Comparing the marked
        // pieces with the phrases as they read now shows that both were looked up again.
        EXPECT_EQ(marked, (std::vector<std::string>{PolicyPhrase(), AgreementPhrase()}));
    }
    // The last language of the loop is Traditional Chinese, whose word for agreeing is written
    // like the simplified one, so this equals the text from the beginning.
    EXPECT_EQ(dialog->okText->text(), "同意");
}

TEST_F(ShowPrivacyTest, LabelsAreReplacedOnlyByNonEmptyOnesAndAcceptRunsItsCallbackOnce) {
    dialog->ShowPrivacyUI("", "", nullptr, nullptr);
    EXPECT_EQ(dialog->okText->text(), Localization::Text(ConsentDialog::kAgreeKey));
    EXPECT_EQ(dialog->cancelText->text(), Localization::Text(ConsentDialog::kRefuseKey));
    // Empty callbacks: the buttons still work.
    EXPECT_TRUE(Press(dialog->cancelButton.Get()));
    // Refusing leaves the dialog open whether or not there is a callback; only accepting hides it.
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_TRUE(Press(dialog->okButton.Get()));
    EXPECT_FALSE(dialog->IsShow());

    int accepted = 0;
    int refused = 0;
    bool shownDuringAccept = false;
    dialog->ShowPrivacyUI(
        "Yes", "No",
        [&] {
            ++accepted;
            // Taken inside the callback, because after the press the dialog is hidden and the
            // order could no longer be seen.
            shownDuringAccept = dialog->IsShow();
        },
        [&] { ++refused; });
    EXPECT_EQ(dialog->okText->text(), "Yes");
    EXPECT_EQ(dialog->cancelText->text(), "No");
    EXPECT_TRUE(Press(dialog->cancelButton.Get()));
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_TRUE(Press(dialog->okButton.Get()));
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(shownDuringAccept) << "the callback runs before the dialog hides";
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_FALSE(Press(dialog->okButton.Get())) << "a hidden dialog takes no press";
    // Still 1 after the second press: the callback kept from the last showing cannot run again
    // while the dialog is hidden.
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace zorbel
