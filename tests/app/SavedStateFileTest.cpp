// The whole saved state out and in as one JSON file: a round trip of a played store gives
// the same state, a file that is not a valid export changes nothing, values out of their
// meaning come in as the nearest valid ones, and what an import replaces is kept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "app/SavedStateFile.h"
#include "economy/AmountNotation.h"
#include "economy/BigAmount.h"
#include "economy/BulkBuy.h"
#include "economy/PlayerStatistics.h"
#include "economy/ScienceManager.h"
#include "progression/AchievementManager.h"
#include "progression/GuideManager.h"
#include "progression/MissionManager.h"
#include "ui/Localization.h"
#include "ui/ReducedMotion.h"
#include "progression/MainSceneFixture.h"
#include "support/TempFolder.h"

namespace zorbel::testing {
namespace {

namespace fs = std::filesystem;
using Entries = SqliteStore::Entries;

// A path of object names in the main scene; renaming any object along it breaks Press.
const char* const kFirstLineBuy = "FactoryPanel/Root/List/Viewport/Content/Unit0/Lock/OpenBtn";

void WriteText(const fs::path& file, const std::string& text) {
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the text is on disk before the next call reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string Export(const std::string& values) {
    // The values are pasted in as they are, without escaping, which lets the tests build entries
    // that a real export would not write.
    return R"({"format": "zorbel-saved-state", "version": 1, "values": {)" + values + "}}";
}

// The files beside the stores that an import keeps.
int KeptCopies(const fs::path& folder) {
    // Kept copies are recognized by a fixed part of their file name; each match adds 1.
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().find(".before-import-") != std::string::npos;
    return n;
}

class SavedStateFileTest : public MainSceneFixture {
protected:
    // A store well into play: the tutorial over, a line bought, coins made and spent,
    // missions and their progress, a text that needs escaping.
    Entries Played() {
        // Saved before Boot so that the game already starts in this language and it becomes part
        // of the played state.
        store.SetString("systemLanguage", "ChineseTraditional");
        Boot();
        EXPECT_TRUE(Press(kFirstLineBuy));
        Seconds(12);
        game->AddMoney(BigAmount(62.1, 4));
        game->AddDiamond(25);
        EXPECT_TRUE(game->UseMoney(BigAmount(3.5, 2)));
        // Quotes, a backslash, a line break, a tab and a character outside ASCII each need care in
        // JSON, so the round trip covers them all in one value.
        store.SetString("note", "say \"hi\"\\ 鸡\n\ttab");
        // The world goes before the store is read, so no running game object can change the values
        // after the copy is taken.
        world.reset();
        // Guards the round trip itself: comparing nearly empty stores would pass without proving
        // much.
        EXPECT_GT(store.Size(), 10u);
        return store.All();
    }
    // `values` saved in a store file of the test's folder.
    std::unique_ptr<SqliteStore> StoreWith(const fs::path& file, const Entries& values) {
        auto s = std::make_unique<SqliteStore>(file);
        std::string error;
        // ReplaceAll makes the file hold exactly these values, so tests can compare whole stores
        // and not just single keys.
        EXPECT_TRUE(s->ReplaceAll(values, error)) << error;
        return s;
    }

    // Declared first because the paths below are built from it; members are initialized in this
    // order and destroyed in reverse.
    TempFolder folder;
    fs::path playedFile = folder / "played.db";
    fs::path otherFile = folder / "other.db";
    fs::path json = folder / "zorbel-state.json";
};

TEST_F(SavedStateFileTest, ExportThenImportOfAPlayedStoreGivesTheSameState) {
    const Entries played = Played();
    {
        auto from = StoreWith(playedFile, played);
        std::string error;
        ASSERT_TRUE(SavedStateFile::Export(*from, json, error)) << error;
        // The export writes under a name ending in .part; after a success that file must be gone,
        // leaving just the finished one.
        EXPECT_FALSE(fs::exists(json.string() + ".part"));
    }
    {
        // The target starts with a key the export lacks and a different money value. A merge would
        // keep leftOver, so the comparison of all values shows that the import replaces.
        auto to = StoreWith(otherFile, {{"leftOver", 3}, {"money", std::string("1.00")}});
        std::string error;
        fs::path kept;
        ASSERT_TRUE(SavedStateFile::Import(*to, json, error, &kept)) << error;
        EXPECT_EQ(to->AllValues(), played);
        // What the import replaced is kept beside the store, as a store.
        EXPECT_EQ(kept.parent_path(), folder.Path());
        // The kept copy is opened as a store of its own, which shows that the replaced state can
        // be read back and not merely that a file exists.
        EXPECT_EQ(SqliteStore(kept).GetInt("leftOver", 0), 3);
    }
    // The store that did the import was closed with the block above, so this reads what reached
    // the disk.
    EXPECT_EQ(SqliteStore(otherFile).AllValues(), played) << "saved, not only held in memory";
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The game starts on the imported state as on the played one.
    store.Clear();
    for (const auto& [key, value] : SqliteStore(otherFile).AllValues()) {
        // A stored value is either a 32-bit integer or a text, so whatever is not an int32_t is
        // read as a string.
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            store.SetInt(key, *i);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    // Played destroyed the world, and its registered scenes went with it, so Main has to be
    // registered again before Boot.
    world = std::make_unique<engine::World>();
    world->RegisterScene("Main", BuildMainScene);
    Boot();
    EXPECT_EQ(game->playerData->diamond, std::get<int32_t>(played.at("diamondCount")));
    EXPECT_EQ(game->playerData->money.ToString(), std::get<std::string>(played.at("money")));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A file the import must refuse. says is a fragment of the expected reason, so the full wording
// may change around it.
struct BadFile {
    const char* name;
    std::string text;
    const char* says;
};

// gtest finds this overload by argument lookup and prints the case's name instead of a dump of the
// object's bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.name;
}

class SavedStateBadFileTest : public SavedStateFileTest,
                              public ::testing::WithParamInterface<BadFile> {};

// A refusal must leave the open store, the file on disk and the folder as they were. The reason
// comes back through error, so nothing goes to the error log.
TEST_P(SavedStateBadFileTest, IsRefusedWithItsReasonAndChangesNothing) {
    const Entries before = {{"money", std::string("62.10T")}, {"f0u3", 12}, {"guideIndex", 21}};
    WriteText(json, GetParam().text);
    {
        auto s = StoreWith(playedFile, before);
        std::string error;
        EXPECT_FALSE(SavedStateFile::Import(*s, json, error));
        EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
        // The reason has to fit on one line, even for a key that itself contains a line break.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_EQ(s->AllValues(), before);
    }
    // Opened again after the block closed the store, to check the file as well as the values in
    // memory.
    EXPECT_EQ(SqliteStore(playedFile).AllValues(), before);
    EXPECT_EQ(KeptCopies(folder.Path()), 0) << "nothing replaced, nothing kept";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// CutShort keeps 70 characters: 58 of frame and 12 of values, so the text ends inside the money
// string. 4294967296 is 2 to the power of 32, just past what 32 bits hold, and 1E400 is beyond the
// range of a double. The nested cases must stop at the depth limit, while the shallow [[1]] gets
// past it and is refused for its type.
const BadFile kBadFiles[] = {
    {"Empty", "", "is empty"},
    {"NotJson", "money = 5\n", "not JSON (at byte"},
    {"CutShort", Export(R"("money": "5.00", "f0u3": 1)").substr(0, 70), "not JSON"},
    {"AStoreFileGivenByMistake", "SQLite format 3\0\x04\x00\x01\x01", "not JSON"},
    {"AnotherProgramsJson", R"({"name": "notes", "values": {}})", "not a saved state of Zorbel"},
    {"AnArray", R"([1, 2, 3])", "not a saved state of Zorbel"},
    {"AnotherVersion", R"({"format": "zorbel-saved-state", "version": 2, "values": {}})",
     "version 2; this game reads version 1"},
    {"NoVersion", R"({"format": "zorbel-saved-state", "values": {}})", "version (none)"},
    {"NoValues", R"({"format": "zorbel-saved-state", "version": 1})", "no \"values\""},
    {"FractionalValue", Export(R"("money": "1K", "f0u3": 1.5)"), "\"f0u3\" (1.5)"},
    {"NumberBeyondAnyType", Export(R"("f0u3": 1E400)"), "not JSON that can be read"},
    {"IntegerBeyond32Bits", Export(R"("diamondCount": 4294967296)"), "\"diamondCount\""},
    {"NullValue", Export(R"("money": null)"), "\"money\" (null)"},
    {"TrueValue", Export(R"("showPrivacy": true)"), "\"showPrivacy\""},
    {"ListValue", Export(R"("f0u3": [12])"), "\"f0u3\""},
    {"EmptyKey", Export(R"("": 1)"), "not a key"},
    {"KeyWithALineBreak", Export(R"("money\n": "5.00")"), "not a key"},
    // 120 KB nested 60,000 deep: describing it once ran off the stack.
    {"DeeplyNestedValue", Export(R"("f0u3": )" + std::string(60000, '[') + std::string(60000, ']')),
     "nested deeper than"},
    {"DeeplyNestedVersion",
     R"({"format": "zorbel-saved-state", "version": )" + std::string(60000, '[') +
         std::string(60000, ']') + R"(, "values": {}})",
     "nested deeper than"},
    {"ShallowListVersion", R"({"format": "zorbel-saved-state", "version": [[1]], "values": {}})",
     "version an array"},
};

// gtest test names may hold only letters, digits and underscores and must be unique, so the names
// in the table have to follow that.
INSTANTIATE_TEST_SUITE_P(Files, SavedStateBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedStateFileTest, AMissingFileOrAFolderChangesNothing) {
    auto s = StoreWith(playedFile, {{"f0u3", 12}});
    // Two paths that cannot be read as a file, each needing its own reason: one that does not
    // exist and one that is a folder.
    for (const auto& [file, says] : {std::pair{folder / "nothing.json", "does not exist"},
                                     std::pair{folder.Path(), "not a file"}}) {
        std::string error;
        EXPECT_FALSE(SavedStateFile::Import(*s, file, error));
        EXPECT_NE(error.find(says), std::string::npos) << error;
    }
    EXPECT_EQ(s->GetInt("f0u3", 0), 12);
    EXPECT_EQ(KeptCopies(folder.Path()), 0);
}

// A readable file with impossible values is accepted and mended, in contrast to the refusals
// above. Numbers go to the nearest end of their range: f0u3 from 9999 to 25, amountNotation from 5
// to 2, bulkBuyMode from -2 to 0.
TEST_F(SavedStateFileTest, ValuesOutOfTheirMeaningComeInAsTheNearestValidOnes) {
    WriteText(json, Export(R"("money": "-5K", "diamondCount": -3, "f0u3": 9999, "f1s2": 77,
                             "m2f": -4, "mid1t": 9, "guideIndex": 99, "SoundTarnix": 2,
                             "f1ac0": -7, "bulkBuyMode": -2, "amountNotation": 5,
                             "reducedMotion": 3)"));
    auto s = StoreWith(playedFile, {});
    std::string error;
    ASSERT_TRUE(SavedStateFile::Import(*s, json, error)) << error;
    // In these checks the default differs from the expected value, so a key missing from the store
    // would fail instead of passing by accident.
    EXPECT_EQ(s->GetString("money", ""), "0.00");
    EXPECT_EQ(s->GetInt("diamondCount", -1), 0);
    EXPECT_EQ(s->GetInt("f0u3", 0), 25);
    EXPECT_EQ(s->GetInt("f1s2", 0), 20);
    EXPECT_EQ(s->GetInt("m2f", -1), 0);
    EXPECT_EQ(s->GetInt("mid1t", 0), -1) << "the game gives the slot a new mission";
    EXPECT_EQ(s->GetInt("guideIndex", 0), 21);
    EXPECT_EQ(s->GetInt("SoundTarnix", 0), 2) << "any value of it is valid";
    EXPECT_EQ(s->GetInt("f1ac0", -1), 0);
    EXPECT_EQ(s->GetInt("bulkBuyMode", -1), 0);
    EXPECT_EQ(s->GetInt("amountNotation", -1), 2);
    EXPECT_EQ(s->GetInt("reducedMotion", -1), 1);
    // The file holds twelve keys and SoundTarnix is left alone, which leaves eleven mended values
    // with one logged line each.
    ASSERT_EQ(errors.size(), 11u);
    for (const char* key : {"money", "diamondCount", "f0u3", "f1s2", "m2f", "mid1t", "guideIndex",
                            "f1ac0", "bulkBuyMode", "amountNotation", "reducedMotion"}) {
        // The key is searched with its quotes, so a short key cannot match inside a longer one;
        // exactly one line may name it.
        int naming = 0;
        for (const std::string& line : errors)
            naming += line.find(std::string("\"") + key + "\"") != std::string::npos;
        EXPECT_EQ(naming, 1) << key;
    }
}

// A state saved by the game as it stands (exported by it after the tutorial and a few
// minutes of play, with the keys that play did not reach added in the same forms): the
// import takes every value as it is, and the game loads every one as it was saved.
TEST_F(SavedStateFileTest, AStateSavedByTheGameIsReadAsItWasSaved) {
    std::ifstream in(std::string(ZORBEL_SOURCE_DIR) + "/tests/app/data/played_state.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Entries saved;
    std::string error;
    ASSERT_TRUE(SavedStateFile::FromJson(text, saved, error)) << error;
    // Makes sure the data file really covers a broad state before the comparisons below are
    // trusted to mean something.
    ASSERT_GT(saved.size(), 60u);
    // CheckAsLoaded changes the entries in place, so it works on a copy and the original stays for
    // comparison.
    Entries imported = saved;
    SavedStateFile::CheckAsLoaded(imported);
    EXPECT_EQ(imported, saved);
    EXPECT_TRUE(errors.empty()) << errors.front();

    store.Clear();
    for (const auto& [key, value] : saved) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            store.SetInt(key, *i);
        } else {
            store.SetString(key, std::get<std::string>(value));
        }
    }
    // A minute after the game was left: no offline offer, the boosts still running.
    const int64_t left = std::stoll(std::get<std::string>(saved.at("offlineStartTime")));
    // The saved time is in seconds and the clock counts 10,000,000 ticks a second, so 60 seconds
    // are added before multiplying.
    clock.SetTicks((left + 60) * 10'000'000);
    Boot();
    EXPECT_TRUE(errors.empty()) << errors.front();
    const PlayerData& player = *game->playerData;
    EXPECT_EQ(player.money.ToString(), "89K");
    EXPECT_EQ(player.diamond, 5);
    EXPECT_EQ(player.maxFactoryIndex, 1);
    const FactoryData& chicken = *game->GetFactoryData(FactoryType::Chicken);
    const FactoryData& duck = *game->GetFactoryData(FactoryType::Duck);
    const FactoryData& goose = *game->GetFactoryData(FactoryType::Goose);
    EXPECT_EQ(std::vector<int32_t>({chicken.index, chicken.isOpen, chicken.unitMaxCount,
                                    chicken.upgradeIng}),
              std::vector<int32_t>({0, 1, 10, -1}));
    EXPECT_EQ(std::vector<int32_t>({duck.index, duck.isOpen, duck.unitMaxCount, duck.upgradeIng}),
              std::vector<int32_t>({1, 1, 5, 1}));
    // The clock stands at left + 60, so 3,540 seconds remain and loading must not complete the
    // duck's upgrade.
    EXPECT_EQ(duck.cdEndTime, left + 3600);
    // A factory not opened yet has -1 in both fields.
    EXPECT_EQ(std::vector<int32_t>({goose.index, goose.isOpen}), std::vector<int32_t>({-1, -1}));
    EXPECT_EQ(chicken.unGetMoney.ToString(), "5.66K");
    EXPECT_EQ(duck.unGetMoney.ToString(), "12.50");
    std::vector<int32_t> levels;
    std::vector<int32_t> eggs;
    for (const auto& line : chicken.unitList) {
        levels.push_back(line->level);
        eggs.push_back(line->eggCount);
    }
    // Three lines have been bought and the other seven stand at -1, ten in all, matching the
    // chicken's unitMaxCount.
    EXPECT_EQ(levels, std::vector<int32_t>({3, 3, 1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(eggs, std::vector<int32_t>({246, 227, 37, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(duck.unitList[0]->level, 2);
    EXPECT_EQ(duck.unitList[0]->eggCount, 40);
    ScienceManager& science = *game->GetScienceManager();
    EXPECT_EQ(science.GetFactoryScience(FactoryType::Chicken)->normalList[2]->level, 4);
    EXPECT_EQ(science.GetFactoryScience(FactoryType::Duck)->normalList[0]->level, 1);
    EXPECT_EQ(science.GetDiamondScienceData(DiamondScienceType::SpeedUpTime)->level, 3);
    EXPECT_EQ(science.GetDiamondScienceData(DiamondScienceType::FreeCoin)->level, 1);
    auto& achievements = *world->FindObjectOfType<AchievementManager>();
    const auto& chickenGoals = achievements.GetAchievementDataList(FactoryType::Chicken);
    // Equals the chicken lines' eggs above, 246 + 227 + 37 = 510; the statistics further down
    // report the same total.
    EXPECT_EQ(chickenGoals[0]->curCount, 510);
    EXPECT_TRUE(chickenGoals[0]->isGet);
    EXPECT_FALSE(chickenGoals[1]->isGet);
    EXPECT_EQ(chickenGoals[2]->curCount, 12);
    EXPECT_EQ(achievements.GetAchievementDataList(FactoryType::Duck)[3]->curCount, 7);
    auto& missions = *world->FindObjectOfType<MissionManager>();
    EXPECT_EQ(missions.Slot(1)->missionType, MissionType::FactoryCount);
    EXPECT_EQ(missions.Slot(2)->missionType, MissionType::FactoryUnitCount);
    EXPECT_EQ(missions.Slot(3)->missionType, MissionType::GetCoin);
    // The mission's amount is saved apart from the coins statistic checked below, 244.56K against
    // 244.55K, so mixing up the two would show.
    EXPECT_EQ(missions.Slot(3)->curBigNum.ToString(), "244.56K");
    EXPECT_EQ(missions.GetCurMissionLevel(MissionType::FactoryUnitCount), 2);
    EXPECT_EQ(missions.GetCurMissionLevel(MissionType::UseCoin), 3);
    EXPECT_EQ(world->FindObjectOfType<GuideManager>()->curGuideIndex, 19);
    EXPECT_EQ(Localization::Instance()->curLanguage, Language::ChineseTraditional);
    EXPECT_EQ(Notation::Current(), AmountNotation::Scientific);
    EXPECT_EQ(BulkBuy::SavedMode(), BulkBuyMode::Ten);
    EXPECT_TRUE(ReducedMotion::On());
    EXPECT_TRUE(game->speedx2);
    // Ends 540 seconds after the clock's time, so the boost must still be on after loading.
    EXPECT_EQ(game->speedx2EndTime, left + 600);
    EXPECT_TRUE(game->autoCollect);
    const StatisticsFigures figures = PlayerStatistics::Figures();
    EXPECT_EQ(figures.coins.ToString(), "244.55K");
    EXPECT_EQ(std::vector<int32_t>({figures.eggs, figures.playSeconds, figures.awaySeconds,
                                    figures.boosts, figures.videos}),
              std::vector<int32_t>({510, 802, 3600, 1, 2}));
    EXPECT_EQ(figures.awayCoins.ToString(), "20.16K");
    EXPECT_EQ(figures.bestOutput.ToString(), "708.50");
    // The samples are compared as text, which checks that reading and writing them again loses
    // nothing.
    EXPECT_EQ(PlayerStatistics::Record().ToText(), std::get<std::string>(saved.at("statSamples")));
    // Nothing was mended: the store holds every value as it was saved.
    for (const auto& [key, value] : saved) {
        const auto now = store.All().find(key);
        ASSERT_NE(now, store.All().end()) << key;
        EXPECT_EQ(now->second, value) << key;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Two stores are opened on one file. The first holds it, so the second cannot write, and the
// import must fail before it replaces anything.
TEST_F(SavedStateFileTest, AStoreThatCannotBeWrittenTakesNoImport) {
    WriteText(json, Export(R"("f0u3": 5)"));
    SqliteStore running(playedFile);  // the game, holding the file
    running.SetInt("f0u3", 12);
    {
        SqliteStore second(playedFile);
        std::string error;
        EXPECT_FALSE(SavedStateFile::Import(second, json, error));
        EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    }
    EXPECT_EQ(running.GetInt("f0u3", 0), 12);
    // A failed import must not leave a kept copy behind either.
    EXPECT_EQ(KeptCopies(folder.Path()), 0);
}

}  // namespace
}  // namespace zorbel::testing
