/*
 * Ties each title's number to its name and builds language keys from that name. One table serves
 * both directions: TitleTextsOf indexes it by enumeration value, while GameTypeFromName searches
 * it by text. The other lookups go through TitleTextsOf and share its fallback to None.
 */
#include "app/EGameType.h"

#include <array>
#include <string>

namespace zorbel {

namespace {

// Row order must equal the enumeration values, because rows are found by index; None therefore
// sits at 18, in the middle. A forgotten last row would still compile, but leave a null enumName.
constexpr std::array<TitleTexts, kGameTypeCount> kTitles{{
    {EGameType::PuzzlePond, "PuzzlePond"},
    {EGameType::RocketRadish, "RocketRadish"},
    {EGameType::MuffinMaker, "MuffinMaker"},
    {EGameType::LuckyHook, "LuckyHook"},
    {EGameType::StarHopper, "StarHopper"},
    {EGameType::TurnipTowers, "TurnipTowers"},
    {EGameType::PawPals, "PawPals"},
    {EGameType::BrickBurrow, "BrickBurrow"},
    {EGameType::MoleMatch, "MoleMatch"},
    {EGameType::CloudKite, "CloudKite"},
    {EGameType::PirateParrot, "PirateParrot"},
    {EGameType::SnowySlope, "SnowySlope"},
    {EGameType::BeeBuzz, "BeeBuzz"},
    {EGameType::DinoDig, "DinoDig"},
    {EGameType::MelodyMeadow, "MelodyMeadow"},
    {EGameType::KnightNibble, "KnightNibble"},
    {EGameType::GardenGrow, "GardenGrow"},
    {EGameType::TinyTrain, "TinyTrain"},
    {EGameType::None, "None"},
    {EGameType::OwlQuiz, "OwlQuiz"},
    {EGameType::BubbleBounce, "BubbleBounce"},
    {EGameType::SpookyStreet, "SpookyStreet"},
    {EGameType::SoccerSprout, "SoccerSprout"},
    {EGameType::CardCastle, "CardCastle"},
    {EGameType::HarborHaul, "HarborHaul"},
    {EGameType::TinyTavern, "TinyTavern"},
    {EGameType::CloudBakery, "CloudBakery"},
    {EGameType::TeaGarden, "TeaGarden"},
    {EGameType::MagicMill, "MagicMill"},
    {EGameType::TurboTaxi, "TurboTaxi"},
    {EGameType::MeadowMint, "MeadowMint"},
    {EGameType::Zorbel, "Zorbel"},
}};

}  // namespace

const TitleTexts& TitleTextsOf(EGameType type) {
    const auto i = static_cast<int32_t>(type);
    // A value cast from a bad number, such as 40 or -1, gets the None row, so its name key becomes
    // "game_None".
    if (i < 0 || i >= kGameTypeCount) return kTitles[static_cast<int>(EGameType::None)];
    return kTitles[static_cast<size_t>(i)];
}

std::string TitleNameKey(EGameType type) {
    return "game_" + std::string(GameTypeName(type));
}

std::string TitleIntroduceKey(EGameType type) {
    return "gameIntro_" + std::string(GameTypeName(type));
}

std::string_view GameTypeName(EGameType type) {
    return TitleTextsOf(type).enumName;
}

std::optional<EGameType> GameTypeFromName(std::string_view name) {
    // "None" is itself a row, so it returns EGameType::None; only an unlisted name gives nothing.
    for (const TitleTexts& t : kTitles) {
        if (name == t.enumName) return t.type;
    }
    return std::nullopt;
}

}  // namespace zorbel
