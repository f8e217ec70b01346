// The language buttons and the language cycler, against the shipped language files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiEngineFixture.h"
#include "platform/engine/Engine.h"
#include "ui/ChangeLanguagePanel.h"
#include "ui/EventManager.h"
#include "ui/LanguageBtn.h"
#include "ui/Localization.h"
#include "ui/UConst.h"

namespace zorbel::test {
namespace {

using engine::GameObject;

int g_languageChanges = 0;
void CountLanguageChange(const std::any&, const Event&) {
    ++g_languageChanges;
}

// Each test starts from an emptied event bus, a zeroed counter, a saved choice of Chinese and a
// live Localization, so a check that expects another language can only pass through a press or a
// call made by the test itself.
class LanguageWidgetsTest : public UiEngineFixture {
protected:
    void SetUp() override {
        UiEngineFixture::SetUp();
        // The bus is a singleton that outlives a test, so handlers left from earlier tests are
        // dropped first. Release must come before Register, or it would drop the counter as well.
        EventManager::Instance().Release();
        g_languageChanges = 0;
        EventManager::Instance().Register(UConst::Event_LanguageChanage, &CountLanguageChange);
        // Localization picks its language while it is being added, so the saved choice has to be
        // in the store before the next line.
        store.SetString("systemLanguage", "Chinese");
        localization = world->CreateObject("Localization")->AddComponent<Localization>();
        canvas = world->CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        EventManager::Instance().Release();
        UiEngineFixture::TearDown();
    }
    // Adds a LanguageBtn and wires its fields by hand. They are set after AddComponent, so a test
    // must run a Step before it reads the name or the mark.
    LanguageBtn* MakeButton(Language language, bool selectHide = true) {
        GameObject* o = world->CreateUIObject(std::string(LanguageName(language)), canvas);
        // Buttons are stacked by how many exist already: the first at y 0, the second at 120, the
        // third at 240. Without this they would all lie on the same spot.
        o->rectTransform()->anchoredPosition = {0, 120.0f * static_cast<float>(buttons.size())};
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<LanguageBtn>();
        b->languageBtn = o->AddComponent<engine::Button>();
        b->languageText = o->CreateUIChild("Name")->AddComponent<engine::Text>();
        // The name and the mark lie on top of the button, so neither may catch the pointer; the
        // button's own Image is left to take the press.
        b->languageText->raycastTarget = false;
        GameObject* mark = o->CreateUIChild("Mark");
        b->selectImage = mark->AddComponent<engine::Image>();
        b->selectImage->raycastTarget = false;
        b->selectHide = selectHide;
        b->curSystemLanguage = language;
        buttons.push_back(b);
        return b;
    }
    // Reads the mark's own flag and not its visibility in the hierarchy, so the answer still means
    // something while the whole button is inactive.
    static bool MarkShown(const LanguageBtn* b) {
        return b->selectImage->gameObject()->activeSelf();
    }
    // Goes through the pointer dispatcher rather than calling the button. Tests assert the result,
    // so a press that is not delivered fails there and not in a later check.
    bool Press(engine::Component* c) {
        return world->pointerDispatcher().ClickObject(c->gameObject());
    }

    Localization* localization = nullptr;
    GameObject* canvas = nullptr;
    // Only the size is used, for placing the next button. A destroyed button's pointer stays in
    // here, so do not dereference the entries.
    std::vector<LanguageBtn*> buttons;
};

TEST_F(LanguageWidgetsTest, AButtonSavesSetsAndAnnouncesItsLanguage) {
    LanguageBtn* chinese = MakeButton(Language::Chinese);
    LanguageBtn* english = MakeButton(Language::English);
    LanguageBtn* traditional = MakeButton(Language::ChineseTraditional);
    LanguageBtn* overlay = MakeButton(Language::English, /*selectHide=*/false);
    world->Step(0.0f);
    EXPECT_EQ(chinese->languageText->text(), "简体中文");
    EXPECT_EQ(traditional->languageText->text(), "繁體中文");
    // Default: the mark is an overlay on the languages that are not selected.
    EXPECT_FALSE(MarkShown(chinese));
    EXPECT_TRUE(MarkShown(english));
    EXPECT_TRUE(MarkShown(traditional));
    // With selectHide off the rule is reversed: the mark belongs to the current language. Chinese
    // is current, so this English button has none until English is pressed below.
    EXPECT_FALSE(MarkShown(overlay));

    ASSERT_TRUE(Press(english->languageBtn.Get()));
    EXPECT_EQ(store.GetString("systemLanguage", ""), "English");
    EXPECT_EQ(localization->curLanguage, Language::English);
    EXPECT_EQ(localization->GetString("Btn_OK"), "OK");
    EXPECT_EQ(g_languageChanges, 1);
    // Every button has refreshed its mark by the time the press returns.
    EXPECT_TRUE(MarkShown(chinese));
    EXPECT_FALSE(MarkShown(english));
    EXPECT_TRUE(MarkShown(traditional));
    EXPECT_TRUE(MarkShown(overlay));
}

// Japanese has a name to show but no text file. The press still saves it and makes it current,
// while the Chinese table stays loaded, so Btn_OK keeps its Chinese text.
TEST_F(LanguageWidgetsTest, JapaneseIsMarkedButTheTextsStay) {
    LanguageBtn* chinese = MakeButton(Language::Chinese);
    LanguageBtn* japanese = MakeButton(Language::Japanese);
    world->Step(0.0f);
    EXPECT_EQ(japanese->languageText->text(), "日本語");
    ASSERT_TRUE(Press(japanese->languageBtn.Get()));
    EXPECT_EQ(store.GetString("systemLanguage", ""), "Japanese");
    EXPECT_EQ(localization->curLanguage, Language::Japanese);
    EXPECT_FALSE(MarkShown(japanese));
    EXPECT_TRUE(MarkShown(chinese));
    EXPECT_EQ(localization->GetString("Btn_OK"), "确定");
}

TEST_F(LanguageWidgetsTest, OnlyEnabledButtonsFollowTheEvent) {
    LanguageBtn* chinese = MakeButton(Language::Chinese);
    LanguageBtn* english = MakeButton(Language::English);
    LanguageBtn* gone = MakeButton(Language::ChineseTraditional);
    world->Step(0.0f);
    // One button is switched off and one destroyed before the press, so the event goes out with
    // both kinds of absent listener. The Step lets the destruction finish first.
    chinese->gameObject()->SetActive(false);
    gone->gameObject()->Destroy();
    world->Step(0.0f);

    ASSERT_TRUE(Press(english->languageBtn.Get()));
    // Its mark was hidden while Chinese was current. With English current it ought to show, so a
    // hidden mark proves that no refresh reached it.
    EXPECT_FALSE(MarkShown(chinese)) << "a disabled button is not told";
    chinese->gameObject()->SetActive(true);
    EXPECT_FALSE(MarkShown(chinese));
    // Pushed by hand with no change of language: the buttons work out their marks from the current
    // language, still English, so Chinese gains its mark and English stays without.
    EventManager::Instance().PushEvent(UConst::Event_LanguageChanage);
    EXPECT_TRUE(MarkShown(chinese)) << "enabled again, it listens again";
    EXPECT_FALSE(MarkShown(english));
}

class ChangeLanguagePanelTest : public LanguageWidgetsTest {
protected:
    // The list and changeNow are set before the Step because the starting index and the shown name
    // depend on them. The panel comes back ready to press.
    ChangeLanguagePanel* MakePanel(std::vector<Language> list, bool changeNow) {
        GameObject* o = world->CreateUIObject("ChangeLanguage", canvas);
        o->AddComponent<engine::Image>();
        auto* p = o->AddComponent<ChangeLanguagePanel>();
        p->languageBtn = o->AddComponent<engine::Button>();
        p->languageNameText = o->CreateUIChild("Name")->AddComponent<engine::Text>();
        p->languageNameText->raycastTarget = false;
        p->languageList = std::move(list);
        p->changeNow = changeNow;
        p->languageChangeEvent.AddPersistentListener([this] { ++raised; });
        world->Step(0.0f);
        return p;
    }
    // Counts for the whole test, over all panels made in it.
    int raised = 0;
};

TEST_F(ChangeLanguagePanelTest, CyclesThroughItsListAndAppliesAtOnce) {
    ChangeLanguagePanel* p = MakePanel({Language::English, Language::Chinese}, true);
    // The saved language, Chinese, is the second entry, so the cycler starts at 1. The first press
    // wraps to 0, English, and the second returns to 1.
    EXPECT_EQ(p->curLanguageIndex, 1);
    EXPECT_EQ(p->languageNameText->text(), "简体中文");

    ASSERT_TRUE(Press(p->languageBtn.Get()));
    EXPECT_EQ(localization->curLanguage, Language::English);
    EXPECT_EQ(store.GetString("systemLanguage", ""), "English");
    EXPECT_EQ(localization->GetString("Btn_Cancel"), "Cancel");
    EXPECT_EQ(p->languageNameText->text(), "English");
    EXPECT_EQ(raised, 1);

    ASSERT_TRUE(Press(p->languageBtn.Get()));
    EXPECT_EQ(localization->curLanguage, Language::Chinese);
    EXPECT_EQ(store.GetString("systemLanguage", ""), "Chinese");
    EXPECT_EQ(p->languageNameText->text(), "简体中文");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(g_languageChanges, 0) << "the cycler does not use the event bus";
}

// With changeNow off the index moves and wraps, but the language, the shown name and the event are
// left alone.
TEST_F(ChangeLanguagePanelTest, WithoutChangeNowAPressOnlyMovesTheIndex) {
    ChangeLanguagePanel* p =
        MakePanel({Language::Chinese, Language::English, Language::ChineseTraditional}, false);
    EXPECT_EQ(p->curLanguageIndex, 0);
    EXPECT_EQ(p->languageNameText->text(), "简体中文");
    for (int expected : {1, 2, 0}) {
        ASSERT_TRUE(Press(p->languageBtn.Get()));
        EXPECT_EQ(p->curLanguageIndex, expected);
    }
    EXPECT_EQ(localization->curLanguage, Language::Chinese);
    EXPECT_EQ(p->languageNameText->text(), "简体中文");
    EXPECT_EQ(raised, 0);
}

TEST_F(ChangeLanguagePanelTest, StartingIndex) {
    struct Case {
        std::vector<Language> list;
        int index;
        const char* name;  // shown with changeNow off
    };
    // Chinese at both 0 and 2 gives 2: the last match wins. A list without the current language
    // starts at 0 and shows that entry, English, though Chinese stays current.
    const std::vector<Case> cases = {
        {{Language::Chinese, Language::English, Language::Chinese}, 2, "简体中文"},
        {{Language::English, Language::ChineseTraditional}, 0, "English"},
    };
    for (const Case& c : cases) {
        ChangeLanguagePanel* p = MakePanel(c.list, false);
        EXPECT_EQ(p->curLanguageIndex, c.index);
        EXPECT_EQ(p->languageNameText->text(), c.name);
    }
}

TEST_F(ChangeLanguagePanelTest, AnEmptyListIsLoggedAndChangesNothing) {
    ChangeLanguagePanel* p = MakePanel({}, true);
    // With nothing to cycle through, the panel still shows the current language's name.
    EXPECT_EQ(p->languageNameText->text(), "简体中文");
    ASSERT_TRUE(Press(p->languageBtn.Get()));
    ASSERT_TRUE(Press(p->languageBtn.Get()));
    EXPECT_EQ(localization->curLanguage, Language::Chinese);
    EXPECT_EQ(raised, 0);
    ChangeLanguagePanel* off = MakePanel({}, false);
    ASSERT_TRUE(Press(off->languageBtn.Get()));
    // Three presses on two panels leave two messages in total, so not every press adds one.
    EXPECT_EQ(
        std::count_if(errors.begin(), errors.end(),
                      [](const std::string& e) { return e.find("empty") != std::string::npos; }),
        2);
}

}  // namespace
}  // namespace zorbel::test
