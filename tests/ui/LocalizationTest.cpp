/*
 * Checks how Localization chooses its starting language, loads that language's table of texts and
 * answers lookups from it. The choice is made while the component is being added, so each test
 * first prepares the saved "systemLanguage", the fake device's language or both, and then calls
 * Create. The fixture writes three tiny language files to a temporary folder and makes it the only
 * search root; the last test swaps in the shipped assets. Results are read from the component,
 * from the store it saves to, from the collected errors and from the platform's writing system,
 * which is shared by all components and so has to be reset between cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "support/FakeDevice.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"
#include "ui/Localization.h"

namespace zorbel {
namespace {

class LocalizationTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // The platform is handed the address of a member, so TearDown has to take it back before
        // the fixture is destroyed.
        Platform::SetDevice(&device);
        world = std::make_unique<engine::World>();
        std::filesystem::create_directories(folder / "Language");
        // One "key = value" pair per line. The name is the language's file name, which can differ
        // from the saved name: ChineseTraditional is read from ChineseT.
        Write("Chinese", "hello = 你好\nfarm = 农场{0}\n");
        Write("English", "hello = Hello\nfarm = Farm {0}\n");
        Write("ChineseT", "hello = 妳好\n");
        // The root is the parent of "Language", not that folder itself.
        world->resources().SetSearchRoots({folder.Path()});
    }
    void TearDown() override {
        // The world and its components go first, while the device is still set; only then is the
        // device withdrawn.
        world.reset();
        Platform::SetDevice(nullptr);
        PlatformFixture::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "Language" / (name + ".txt")) << text;
    }
    // No Step is needed: the language is chosen and its table loaded when this returns. Earlier
    // components stay in the world unless a test destroys them.
    Localization* Create() {
        return world->CreateObject("Localization")->AddComponent<Localization>();
    }

    testing::FakeDevice device;
    testing::TempFolder folder;
    std::unique_ptr<engine::World> world;
};

// Japanese is a known language but has no texts, so a Japanese device starts in English just like
// one with an unlisted language.
TEST_F(LocalizationTest, FirstStartTakesTheDeviceLanguageAndSavesIt) {
    struct Case {
        SystemLanguage device;
        const char* saved;
        const char* hello;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, "Chinese", "你好"},
        {SystemLanguage::ChineseTraditional, "ChineseTraditional", "妳好"},
        {SystemLanguage::English, "English", "Hello"},
        {SystemLanguage::Other, "English", "Hello"},  // e.g. French
        {SystemLanguage::Japanese, "English", "Hello"},
    };
    for (const Case& c : cases) {
        // Makes every case a first start. Otherwise the language saved by the case before would
        // win over the device.
        store.Clear();
        device.language = c.device;
        Localization* loc = Create();
        // The "?" default tells "nothing was saved" apart from a wrong name.
        EXPECT_EQ(store.GetString("systemLanguage", "?"), c.saved);
        EXPECT_EQ(loc->GetString("hello"), c.hello);
    }
}

TEST_F(LocalizationTest, SavedChoiceWinsOverTheDevice) {
    store.SetString("systemLanguage", "English");
    device.language = SystemLanguage::ChineseSimplified;
    Localization* loc = Create();
    EXPECT_EQ(loc->curLanguage, Language::English);
    EXPECT_EQ(loc->GetString("hello"), "Hello");
    EXPECT_EQ(store.GetString("systemLanguage", ""), "English");
}

// A saved name has to match exactly, including case, and its language must have texts. So
// "Japanese" is refused at the start, although UpdateSystemLanguage will save it. The fallback is
// then chosen as on a first start.
TEST_F(LocalizationTest, ASavedNameOfNoLanguageFallsBackToTheDevicesWithOneLine) {
    struct Case {
        const char* saved;
        SystemLanguage device;
        const char* chosen;
        const char* hello;
    };
    // "ChineseT" is a file's name, not a language's; the others have no texts.
    const Case cases[] = {
        {"ChineseT", SystemLanguage::ChineseTraditional, "ChineseTraditional", "妳好"},
        {"Japanese", SystemLanguage::English, "English", "Hello"},
        {"english", SystemLanguage::ChineseSimplified, "Chinese", "你好"},
    };
    for (const Case& c : cases) {
        store.Clear();
        // Without this the count of one below would include the lines of earlier cases.
        errors.clear();
        store.SetString("systemLanguage", c.saved);
        device.language = c.device;
        Localization* loc = Create();
        EXPECT_EQ(loc->GetString("hello"), c.hello) << c.saved;
        // The fallback replaces the bad name in the store, so the next start finds a valid one.
        EXPECT_EQ(store.GetString("systemLanguage", ""), c.chosen) << c.saved;
        ASSERT_EQ(errors.size(), 1u) << c.saved;
        EXPECT_NE(errors[0].find(std::string("\"systemLanguage\" is \"") + c.saved + "\""),
                  std::string::npos)
            << errors[0];
        world->Destroy(loc->gameObject());
        world->Step(0.0f);
    }
}

TEST_F(LocalizationTest, AMissingKeyFormatsTheKeyItself) {
    store.SetString("systemLanguage", "English");
    Localization* loc = Create();
    EXPECT_EQ(loc->GetString("nothing"), "");
    // GetString answers an unknown key with an empty string, while GetFormatString uses the key as
    // the pattern: "nothing {0}" with 3 becomes "nothing 3".
    EXPECT_EQ(loc->GetFormatString("nothing {0}", 3), "nothing 3");
}

TEST_F(LocalizationTest, LookupsAndFormatting) {
    store.SetString("systemLanguage", "English");
    Localization* loc = Create();
    EXPECT_EQ(loc->GetString("missing"), "");
    // Here the key is found, so the pattern is its text, "Farm {0}", and not the key.
    EXPECT_EQ(loc->GetFormatString("farm", 2), "Farm 2");
    // Numbers are written in their short form, 0.5 and not 0.500000.
    EXPECT_EQ(loc->GetFormatString("farm", 0.5), "Farm 0.5");
    EXPECT_EQ(loc->GetFormatString("Lv {0}/{1}", 3, "x"), "Lv 3/x");
}

TEST_F(LocalizationTest, SwitchingLanguages) {
    store.SetString("systemLanguage", "Chinese");
    Localization* loc = Create();
    ASSERT_EQ(loc->GetString("hello"), "你好");

    // The current language again: the table is not reloaded.
    loc->curLanguageDic["hello"] = "changed";
    loc->SetLanguage(Language::Chinese);
    EXPECT_EQ(loc->GetString("hello"), "changed");

    loc->SetLanguage(Language::English);
    EXPECT_EQ(loc->GetString("hello"), "Hello");

    // A language without a file keeps the previous texts but is now current.
    loc->SetLanguage(Language::Japanese);
    EXPECT_EQ(loc->curLanguage, Language::Japanese);
    EXPECT_EQ(loc->GetString("hello"), "Hello");

    // SetLanguage neither saves nor announces.
    EXPECT_EQ(store.GetString("systemLanguage", ""), "Chinese");
    // Japanese is already current here, yet the call still has to save it.
    loc->UpdateSystemLanguage(Language::Japanese);
    EXPECT_EQ(store.GetString("systemLanguage", ""), "Japanese");
}

// The font's face follows the language: at the start (the saved choice) and at every switch.
TEST_F(LocalizationTest, TheLanguageSetsTheWritingSystemOfTheTexts) {
    struct Case {
        const char* saved;
        WritingSystem writing;
    };
    const Case cases[] = {
        {"Chinese", WritingSystem::SimplifiedChinese},
        {"ChineseTraditional", WritingSystem::TraditionalChinese},
        {"English", WritingSystem::Default},
    };
    for (const Case& c : cases) {
        // The writing system is global, so the face set by the case before could otherwise pass
        // for this one's.
        Platform::SetWritingSystem(WritingSystem::Default);
        store.SetString("systemLanguage", c.saved);
        Create();
        EXPECT_EQ(Platform::CurrentWritingSystem(), c.writing) << c.saved;
    }

    store.SetString("systemLanguage", "Chinese");
    Localization* loc = Create();
    loc->SetLanguage(Language::ChineseTraditional);
    EXPECT_EQ(Platform::CurrentWritingSystem(), WritingSystem::TraditionalChinese);
    loc->SetLanguage(Language::English);
    EXPECT_EQ(Platform::CurrentWritingSystem(), WritingSystem::Default);
    // A language without texts of its own still gets the default face, not the last one.
    loc->SetLanguage(Language::ChineseTraditional);
    // Coming from TraditionalChinese, the Default expected below can only be the work of this
    // switch.
    loc->SetLanguage(Language::Japanese);
    EXPECT_EQ(Platform::CurrentWritingSystem(), WritingSystem::Default);
}

// These are static and need no component. Unknown is shown as six dots, and an empty file name
// means that the language has no texts to load.
TEST_F(LocalizationTest, ShownNamesAndFileNames) {
    EXPECT_EQ(Localization::GetLanguageShowName(Language::Chinese), "简体中文");
    EXPECT_EQ(Localization::GetLanguageShowName(Language::ChineseTraditional), "繁體中文");
    EXPECT_EQ(Localization::GetLanguageShowName(Language::English), "English");
    EXPECT_EQ(Localization::GetLanguageShowName(Language::Korean), "한국어");
    EXPECT_EQ(Localization::GetLanguageShowName(Language::Unknown), "......");
    EXPECT_EQ(Localization::GetLanguageFileName(Language::ChineseTraditional), "ChineseT");
    EXPECT_EQ(Localization::GetLanguageFileName(Language::Japanese), "");
}

TEST_F(LocalizationTest, ShippedFilesLoad) {
    // Replaces the temporary root, so it has to come before Create. The macro is a string literal
    // that the compiler joins with "/assets".
    world->resources().SetSearchRoots({ZORBEL_SOURCE_DIR "/assets"});
    store.SetString("systemLanguage", "English");
    Localization* loc = Create();
    EXPECT_FALSE(loc->GetString("chicken").empty());
    // A missing file or a refused choice would have left a line here.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace zorbel
