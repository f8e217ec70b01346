// "Save to file" and "Load from file" in the real main scene, on a real store
// file, with the page's file handling faked: what is offered, what a loaded file changes, and
// that a bad file changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Main.h"
#include "app/SavedStateFile.h"
#include "platform/Config.h"
#include "platform/SavedStateTransfer.h"
#include "platform/SqliteStore.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"
#include "scenes/MainScene.h"
#include "support/FakeDevice.h"
#include "support/FakeSavedStateTransfer.h"
#include "support/SoundWorldFixture.h"
#include "support/TempFolder.h"
#include "ui/MessageTipUI.h"

namespace zorbel::testing {
namespace {

// Presses the export and import buttons of the options page through the scene's pointer dispatcher
// and compares the whole SQLite store before and after. Start builds a world on that store and
// walks through the settings to the options page. A test that wants the two buttons calls
// SetSavedStateTransfer before Start, because the row is missing from a scene built without a
// transfer. The fake transfer keeps the downloads, counts the restarts and plays the player's
// choice of a file through Pick.
constexpr const char* kRow = "OptionsPanel/Root/Bg/SavedState/";

class SavedStateButtonsTest : public SoundWorldFixture {
protected:
    void SetUp() override {
        SoundWorldFixture::SetUp();
        Platform::SetDevice(&device);
        std::string error;
        config = Config::Load(Config::DefaultFile(), error);
        ASSERT_TRUE(config) << error;
        saved = std::make_unique<SqliteStore>(folder / "zorbel.db");
        Platform::SetStore(saved.get());
        // The tips are compared with English sentences, so the language is fixed here. The money
        // gives the export a known value to bring back.
        saved->SetString("systemLanguage", "English");
        saved->SetInt("guideIndex", 21);
        saved->SetString("money", "1.50K");
    }
    // The world goes first, while the store, device and transfer its objects may use are still in
    // place. The platform's pointer to the store is cleared before the store itself is freed.
    void TearDown() override {
        world.reset();
        SetSavedStateTransfer(nullptr);
        Platform::SetStore(nullptr);
        saved.reset();
        Platform::SetDevice(nullptr);
        SoundWorldFixture::TearDown();
    }

    void Start() {
        world.reset();  // one world at a time
        world = std::make_unique<engine::World>();
        engine::GameObject* mainObject = world->CreateObject("Main");
        // Main is added to an inactive object so that it wakes with its config and channel already
        // set.
        mainObject->SetActive(false);
        Main* main = mainObject->AddComponent<Main>();
        main->ApplyConfig(*config);
        main->channelType = EChannelType::Sorvik;
        mainObject->SetActive(true);
        world->RegisterScene("Main", BuildMainScene);
        ASSERT_TRUE(world->LoadScene("Main"));
        world->Step(0.0f);
        world->Step(0.1f);
        ASSERT_TRUE(Press("MainPanel/Root/TopBar/SettingBtn"));
        world->Step(1.0f / 30);
        ASSERT_TRUE(Press("SettingPanel/Root/Bg/OptionsBtn"));
        world->Step(1.0f / 30);
        ASSERT_TRUE(At("OptionsPanel/Root")->activeInHierarchy());
    }
    // Returns null for a missing path without failing the test, which lets a test ask whether a
    // row was built at all.
    engine::GameObject* At(const std::string& path) const {
        engine::GameObject* canvas = world->Find("UIRootCanvas");
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    bool Press(const std::string& path) {
        engine::GameObject* o = At(path);
        return o && world->pointerDispatcher().ClickObject(o);
    }
    std::string TipText() const {
        auto* tip = world->FindObjectOfType<MessageTipUI>();
        return tip && tip->content ? tip->content->text() : "";
    }
    // Each matching name adds 1. The prefix is longer than "zorbel.db", so the store file itself
    // is not counted.
    int KeptCopies() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            n += entry.path().filename().string().starts_with("zorbel.db.before-import-");
        return n;
    }

    TempFolder folder;
    std::unique_ptr<SqliteStore> saved;
    FakeSavedStateTransfer transfer;
    FakeDevice device;
    std::optional<Config> config;
};

TEST_F(SavedStateButtonsTest, OnlyABuildThatHandsFilesToThePlayerShowsThem) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The neighbouring row is looked up first: it proves that the page was built and the path is
    // right, so the null below means the row was left out.
    EXPECT_NE(At("OptionsPanel/Root/Bg/Keys"), nullptr);
    EXPECT_EQ(At("OptionsPanel/Root/Bg/SavedState"), nullptr);
}

TEST_F(SavedStateButtonsTest, AFileSavedThenLoadedBringsTheStateBackAndStartsTheGameAgain) {
    SetSavedStateTransfer(&transfer);
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Press(std::string(kRow) + "ExportBtn"));
    ASSERT_EQ(transfer.downloads.size(), 1u);
    EXPECT_TRUE(transfer.downloads[0].name.starts_with("zorbel-save-"));
    EXPECT_TRUE(transfer.downloads[0].name.ends_with(".json"));
    SqliteStore::Entries exported;
    std::string error;
    // The bytes are read back with the game's own parser, so the comparison is between entries and
    // does not depend on how the JSON is laid out.
    ASSERT_TRUE(SavedStateFile::FromJson(transfer.downloads[0].bytes, exported, error)) << error;
    EXPECT_EQ(exported, saved->AllValues());
    EXPECT_EQ(TipText(), "Your game is saved to the file you downloaded");

    // Play on, then load the file: the state is the exported one, the one it replaced is
    // kept beside the store, and the game starts again on it.
    saved->SetString("money", "9.99M");
    // The check after the import covers the whole store, so what is set here has to be undone as
    // well, not just the money.
    saved->SetInt("f0u0", 5);
    const auto file = folder / "picked.json";
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before Pick hands it over.
    std::ofstream(file, std::ios::binary) << transfer.downloads[0].bytes;
    ASSERT_TRUE(Press(std::string(kRow) + "ImportBtn"));
    ASSERT_TRUE(transfer.Pick(file));
    EXPECT_EQ(saved->AllValues(), exported);
    EXPECT_EQ(KeptCopies(), 1);
    EXPECT_EQ(transfer.restarts, 1);
}

TEST_F(SavedStateButtonsTest, ABadFileIsRefusedWithATipAndChangesNothing) {
    SetSavedStateTransfer(&transfer);
    ASSERT_NO_FATAL_FAILURE(Start());
    const SqliteStore::Entries before = saved->AllValues();
    const std::string good = SavedStateFile::ToJson(before);
    // Four ways to be wrong: a save cut in half, an empty file, well-formed JSON of something
    // else, and the first bytes of a picture.
    for (const std::string& bytes :
         {good.substr(0, good.size() / 2), std::string(), std::string("{\"name\": \"other\"}"),
          std::string("\x89PNG\r\n\x1a\n", 8)}) {
        SCOPED_TRACE(bytes);
        const auto file = folder / "picked.json";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        ASSERT_TRUE(Press(std::string(kRow) + "ImportBtn"));
        ASSERT_TRUE(transfer.Pick(file));
        EXPECT_EQ(saved->AllValues(), before);
        EXPECT_EQ(TipText(),
                  "That file is not a Zorbel save (or it is damaged): nothing was changed");
        world->Step(4.0f);
    }
    // Counted after all four files: a refusal neither restarts the game nor leaves a copy beside
    // the store, so the copy belongs to an accepted import.
    EXPECT_EQ(transfer.restarts, 0);
    EXPECT_EQ(KeptCopies(), 0);
}

}  // namespace
}  // namespace zorbel::testing
