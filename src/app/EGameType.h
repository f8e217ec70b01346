#pragma once
// The studio's titles. This game is Zorbel; the others key the cross-promotion records.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorbel {

enum class EGameType : int32_t {
    MeadowMint = 0,
    HarborHaul = 1,
    TinyTavern = 2,
    CloudBakery = 3,
    RocketRanch = 4,
    PebbleMiner = 5,
    LanternLake = 6,
    SnowySummit = 7,
    CandyCannon = 8,
    OrchardIdle = 9,
    DeepSeaDiner = 10,
    MagicMill = 11,
    TurboTaxi = 12,
    BambooPanda = 13,
    StarForge = 14,
    DesertOasis = 15,
    TeaGarden = 16,
    RobotRepair = 17,
    None = 18,
    PuzzleParade = 19,
    CastleCooks = 20,
    BubbleAquarium = 21,
    WindmillVillage = 22,
    GemGrotto = 23,
    SkyFerry = 24,
    MushroomForest = 25,
    TrainTycoon = 26,
    MoonMarket = 27,
    DinoDig = 28,
    PaperPlanes = 29,
    CoralCity = 30,
    Zorbel = 31,
};

inline constexpr int kGameTypeCount = 32;

// The enumeration name ("Zorbel"); "None" for values outside the enumeration.
std::string_view GameTypeName(EGameType type);
// The value of an enumeration name (exact letters), or nothing.
std::optional<EGameType> GameTypeFromName(std::string_view name);

// The studio's own texts of a title: Chinese and English name and one-line pitch.
struct TitleTexts {
    EGameType type;
    const char* enumName;
    const char* name;
    const char* introduce;
    const char* nameEn;
    const char* introduceEn;
};
const TitleTexts& TitleTextsOf(EGameType type);

}  // namespace zorbel
