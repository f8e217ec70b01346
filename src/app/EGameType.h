#pragma once
// The studio's titles. This game is Zorbel; the others key the cross-promotion records.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

enum class EGameType : int32_t {
    PuzzlePond = 0,
    RocketRadish = 1,
    MuffinMaker = 2,
    LuckyHook = 3,
    StarHopper = 4,
    TurnipTowers = 5,
    PawPals = 6,
    BrickBurrow = 7,
    MoleMatch = 8,
    CloudKite = 9,
    PirateParrot = 10,
    SnowySlope = 11,
    BeeBuzz = 12,
    DinoDig = 13,
    MelodyMeadow = 14,
    KnightNibble = 15,
    GardenGrow = 16,
    TinyTrain = 17,
    None = 18,
    OwlQuiz = 19,
    BubbleBounce = 20,
    SpookyStreet = 21,
    SoccerSprout = 22,
    CardCastle = 23,
    HarborHaul = 24,
    TinyTavern = 25,
    CloudBakery = 26,
    TeaGarden = 27,
    MagicMill = 28,
    TurboTaxi = 29,
    MeadowMint = 30,
    Zorbel = 31,
};

inline constexpr int kGameTypeCount = 32;

// The enumeration name ("Zorbel"); "None" for values outside the enumeration.
std::string_view GameTypeName(EGameType type);
// The value of an enumeration name (exact letters), or nothing.
std::optional<EGameType> GameTypeFromName(std::string_view name);

// A title of the studio's table. Its name and one-line pitch are texts of the language
// files, under "game_<enumName>" and "gameIntro_<enumName>".
struct TitleTexts {
    EGameType type;
    const char* enumName;
};
const TitleTexts& TitleTextsOf(EGameType type);
std::string TitleNameKey(EGameType type);
std::string TitleIntroduceKey(EGameType type);

}  // namespace zorbel
