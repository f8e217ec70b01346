#pragma once
// Every key of the saved state, one row each: its form, its default (what a read gives
// while the key is absent, so a fresh install starts from the defaults) and what it may
// hold. Loading, the import of a saved-state file and the load checks all read these rows
// (ui/StoredValues.h, economy/StoredAmount.h); a key the game writes without a row here
// fails SavedKeysTest. The names are in UConst.h.
//
// A row of a template ("f{0}u{1}") covers the keys its places make with the argument
// ranges of the row; two rows of one template cover disjoint ranges (the chicken farm's
// defaults differ from the other two farms').
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "ui/UConst.h"

namespace zorbel {

enum class SavedForm : uint8_t {
    Integer,  // a 32-bit integer of the store
    Amount,   // a BigAmount's text form; absent or empty is zero
    Time,     // decimal seconds on the seconds clock; empty when no time is stored
    Name,     // one of the row's names, or the empty text (none chosen)
    Text,     // any text; its owner reads it
};

// What an integer outside min … max (and not its default) is read as.
enum class OutOfRange : uint8_t {
    NearerBound,   // the nearer of min and max
    Default,       // the default
    DefaultBelow,  // below min the default (the "not yet" sentinel), above max the max
    EitherBound,   // only min and max mean anything: the nearer of the two
    FarmIndex,     // 3 × level + the farm's type {0}: below min the default, else the
                   // same level of this farm, at most max
};

struct SavedKeyPlace {
    int32_t min = 0;
    int32_t max = -1;  // min > max: the key has no such place
};

struct SavedKey {
    std::string_view key;
    SavedForm form = SavedForm::Integer;
    int32_t defaultValue = 0;
    int32_t min = 0;
    int32_t max = 0;
    OutOfRange outside = OutOfRange::NearerBound;
    SavedKeyPlace place0;
    SavedKeyPlace place1;
    std::span<const std::string_view> names;

    constexpr SavedKey With(SavedKeyPlace p0, SavedKeyPlace p1 = {}) const {
        SavedKey row = *this;
        row.place0 = p0;
        row.place1 = p1;
        return row;
    }
};

namespace SavedKeys {

inline constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
inline constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

constexpr SavedKey Int(std::string_view key, int32_t defaultValue, int32_t min, int32_t max,
                       OutOfRange outside = OutOfRange::NearerBound) {
    return {key, SavedForm::Integer, defaultValue, min, max, outside, {}, {}, {}};
}
constexpr SavedKey Amount(std::string_view key) {
    return {key, SavedForm::Amount, 0, 0, 0, OutOfRange::NearerBound, {}, {}, {}};
}
constexpr SavedKey Time(std::string_view key) {
    return {key, SavedForm::Time, 0, 0, 0, OutOfRange::NearerBound, {}, {}, {}};
}
constexpr SavedKey Name(std::string_view key, std::span<const std::string_view> names) {
    return {key, SavedForm::Name, 0, 0, 0, OutOfRange::NearerBound, {}, {}, names};
}
constexpr SavedKey Text(std::string_view key) {
    return {key, SavedForm::Text, 0, 0, 0, OutOfRange::NearerBound, {}, {}, {}};
}

// The places' arguments.
inline constexpr SavedKeyPlace kFarm{0, 2};  // {t}: chicken, duck, goose
inline constexpr SavedKeyPlace kChicken{0, 0};
inline constexpr SavedKeyPlace kDuckAndGoose{1, 2};
inline constexpr SavedKeyPlace kLine{0, 9};             // {i}
inline constexpr SavedKeyPlace kNormalResearch{0, 4};   // {n}
inline constexpr SavedKeyPlace kDiamondResearch{0, 3};  // {d}
inline constexpr SavedKeyPlace kAchievement{0, 3};      // {a}
inline constexpr SavedKeyPlace kMissionSlot{1, 3};      // {s}
inline constexpr SavedKeyPlace kMissionKind{0, 4};      // {m}

// The languages a player can choose (their member names).
inline constexpr std::string_view kLanguages[] = {"Chinese", "ChineseTraditional", "English"};

using OR = OutOfRange;
using namespace UConst;

inline constexpr SavedKey kRows[] = {
    // The wallet and the farms.
    Amount(Key_Money),
    Int(Key_DiamondCount, 0, 0, kIntMax),
    Int(Key_MaxFactoryIndex, 0, 0, Value_MaxFactoryIndex),
    Int(Key_FactoryIndex, 0, 0, Value_MaxFactoryIndex, OR::FarmIndex).With(kChicken),
    Int(Key_FactoryIndex, -1, 0, Value_MaxFactoryIndex, OR::FarmIndex).With(kDuckAndGoose),
    Int(Key_FactoryIsOpen, 1, 1, 1).With(kChicken),  // built from the start
    Int(Key_FactoryIsOpen, -1, 1, 1, OR::DefaultBelow).With(kDuckAndGoose),
    Int(Key_FactoryUnitMaxCount, 5, 5, 10, OR::EitherBound).With(kFarm),
    Amount(Key_UnGetMoney).With(kFarm),
    Int(Key_FactoryCDIng, -1, 1, 1, OR::DefaultBelow).With(kFarm),
    Time(Key_FactoryCDEndTime).With(kFarm),
    Int(Key_UnitLevel, -1, 1, Value_LevelMax, OR::DefaultBelow).With(kFarm, kLine),
    Int(Key_UnitEggCount, 0, 0, kIntMax).With(kFarm, kLine),
    // Research.
    Int(Key_NormalScienceLevel, 0, 0, Value_NormalScienceMaxLevel).With(kFarm, kNormalResearch),
    Int(Key_DiamondScienceLevel, 0, 0, Value_DiamondScienceMaxLevel).With(kDiamondResearch),
    // Absence and boosts.
    Time(Key_OfflineStartTime),
    Time(Key_OfflineRewardTime),
    Time(Key_Speedx2EndTime),
    Time(Key_Speedx3EndTime),
    Time(Key_AutoCollectEndTime),
    // Achievements, missions, the tutorial.
    Int(Key_AchievementCurCount, 0, 0, kIntMax).With(kFarm, kAchievement),
    // Above 0 once the reward is taken.
    Int(Key_AchievementGetReward, -1, kIntMin, kIntMax).With(kFarm, kAchievement),
    Int(Key_CurMissionType, -1, -1, 4, OR::Default).With(kMissionSlot),
    Int(Key_CurMissionInt, 0, 0, kIntMax).With(kMissionKind),
    Amount(Key_CurMissionB).With(kMissionKind),
    // At the top a level's count still fits: the mission screen adds one to it.
    Int(Key_FinishedMission, 0, 0, kIntMax - 3).With(kMissionKind),
    Int(Key_CurGuideIndex, 0, 0, 21),  // 21: the tutorial is over
    // The player's choices.
    Name(Key_SystemLanguage, kLanguages),
    // 2 muted, anything else on.
    Int(Key_Sound, 1, kIntMin, kIntMax),
    Int(Key_Music, 1, kIntMin, kIntMax),
    Int(Key_ReducedMotion, 0, 0, 1),  // absent: the device's preference
    Int(Key_AmountNotation, 0, 0, 2),
    Int(Key_BulkBuyMode, 0, 0, 3),
    // Lifetime figures.
    Amount(Key_StatCoins),
    Int(Key_StatEggs, 0, 0, kIntMax),
    Int(Key_StatPlaySeconds, 0, 0, kIntMax),
    Int(Key_StatAwaySeconds, 0, 0, kIntMax),
    Amount(Key_StatAwayCoins),
    Int(Key_StatBoosts, 0, 0, kIntMax),
    Int(Key_StatVideos, 0, 0, kIntMax),
    Amount(Key_StatBestOutput),
    Text(Key_StatSamples),
    // Days and starts: compared with today, or above 0 once done.
    Int(Key_LastEnterYear, 0, kIntMin, kIntMax),
    Int(Key_LastEnterMonth, 0, kIntMin, kIntMax),
    Int(Key_LastEnterDay, 0, kIntMin, kIntMax),
    Int(Key_IsFirstEnterGame, 0, kIntMin, kIntMax),
    Int(EnterGameNumber, 0, kIntMin, kIntMax),
    Int(Key_Show_Privacy, 0, kIntMin, kIntMax),  // above 0 once consent is given
    Text(Key_GameName),                          // written only by the development editor
    Int(Key_GalleryPresses, 0, kIntMin, kIntMax),
};

// Not constexpr: a check at compile time of a key with no row does not compile.
const SavedKey& NoSuchRow(std::string_view key);

// The first row written with `key` as it stands (a name, or a template): for checks at
// compile time that an owner's constants agree with its rows.
constexpr const SavedKey& Row(std::string_view key) {
    for (const SavedKey& row : kRows) {
        if (row.key == key) return row;
    }
    return NoSuchRow(key);
}

}  // namespace SavedKeys
}  // namespace zorbel
