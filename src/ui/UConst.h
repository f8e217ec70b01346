#pragma once
// Constants shared by the whole game: saved-state key templates, tuning values,
// resource names and paths, event names.
//
// Key templates hold numbered places "{0}" and "{1}"; Key() fills them with plain
// decimal integers (no leading zeros, no separators). The document links of the
// consent and settings screens are per-build values and come from config/.
#include <string>
#include <string_view>

namespace zorbel::UConst {

// Saved-state keys and key templates. Each has its row, with its form, default and range,
// in ui/SavedKeys.h.
inline constexpr std::string_view Key_DiamondCount = "diamondCount";
inline constexpr std::string_view Key_Money = "money";
inline constexpr std::string_view Key_FactoryIndex = "factory{0}index";
inline constexpr std::string_view Key_UnitLevel = "f{0}u{1}";
inline constexpr std::string_view Key_UnitEggCount = "f{0}u{1}e";
inline constexpr std::string_view Key_MaxFactoryIndex = "maxFactoryIndex";
inline constexpr std::string_view Key_FactoryUnitMaxCount = "f{0}umax";
inline constexpr std::string_view Key_FactoryCDEndTime = "f{0}cdTime";
inline constexpr std::string_view Key_FactoryCDIng = "f{0}cdIng";
inline constexpr std::string_view Key_FactoryIsOpen = "f{0}isOpen";
inline constexpr std::string_view Key_DiamondScienceLevel = "ds{0}";
inline constexpr std::string_view Key_NormalScienceLevel = "f{0}s{1}";
inline constexpr std::string_view Key_AchievementCurCount = "f{0}ac{1}";
inline constexpr std::string_view Key_AchievementGetReward = "f{0}acget{1}";
inline constexpr std::string_view Key_UnGetMoney = "f{0}um";
inline constexpr std::string_view Key_FinishedMission = "m{0}f";
inline constexpr std::string_view Key_CurMissionType = "mid{0}t";
inline constexpr std::string_view Key_CurMissionInt = "mid{0}curI";
inline constexpr std::string_view Key_CurMissionB = "mid{0}curB";
inline constexpr std::string_view Key_OfflineStartTime = "offlineStartTime";
// Seconds of absence offered by the offline screen and not yet taken; empty when none.
inline constexpr std::string_view Key_OfflineRewardTime = "offlineRewardTime";
// When each boost ends, on the seconds clock; empty when it is not running. A paid boost
// runs on across a restart with the time it had left.
inline constexpr std::string_view Key_Speedx2EndTime = "speedx2EndTime";
inline constexpr std::string_view Key_Speedx3EndTime = "speedx3EndTime";
inline constexpr std::string_view Key_AutoCollectEndTime = "autoCollectEndTime";
inline constexpr std::string_view Key_CurGuideIndex = "guideIndex";
inline constexpr std::string_view Key_Show_Privacy = "showPrivacy";
inline constexpr std::string_view Key_SystemLanguage = "systemLanguage";
inline constexpr std::string_view Key_GameName = "CurGameName";
inline constexpr std::string_view EnterGameNumber = "EnterGameNumber_u";
inline constexpr std::string_view Key_Sound = "SoundTarnix";
inline constexpr std::string_view Key_Music = "MusicKey";
inline constexpr std::string_view Key_LastEnterYear = "lastEnterYear";
inline constexpr std::string_view Key_LastEnterMonth = "lastEnterMonth";
inline constexpr std::string_view Key_LastEnterDay = "lastEnterDay";
inline constexpr std::string_view Key_IsFirstEnterGame = "IsFirstEnterGame";
// The player's choices of the options screen and the farm's list.
inline constexpr std::string_view Key_ReducedMotion = "reducedMotion";
inline constexpr std::string_view Key_AmountNotation = "amountNotation";
inline constexpr std::string_view Key_BulkBuyMode = "bulkBuyMode";
// Lifetime figures of the statistics screen, and its chart's samples.
inline constexpr std::string_view Key_StatCoins = "statCoins";
inline constexpr std::string_view Key_StatEggs = "statEggs";
inline constexpr std::string_view Key_StatPlaySeconds = "statPlaySeconds";
inline constexpr std::string_view Key_StatAwaySeconds = "statAwaySeconds";
inline constexpr std::string_view Key_StatAwayCoins = "statAwayCoins";
inline constexpr std::string_view Key_StatBoosts = "statBoosts";
inline constexpr std::string_view Key_StatVideos = "statVideos";
inline constexpr std::string_view Key_StatBestOutput = "statBestOutput";
inline constexpr std::string_view Key_StatSamples = "statSamples";
// The widget gallery's press count (--gallery only).
inline constexpr std::string_view Key_GalleryPresses = "galleryPresses";

// Tuning values.
inline constexpr int Value_AutoCollectCDTime = 3;
inline constexpr int Value_UnitCount = 10;
inline constexpr int Value_LevelMax = 25;
// The highest farm index the game keeps (farm level 9999): prices and outputs stay far
// inside what an amount and its powers of ten can hold.
inline constexpr int Value_MaxFactoryIndex = 3 * 9999 + 2;
inline constexpr int Value_BeginOfflineTime = 600;
inline constexpr int Value_DiamondOfflineUse = 50;
inline constexpr double Value_ScienceTransportSpeedAddition = 0.02;
inline constexpr double Value_ScienceStockmanAddition = 0.02;
inline constexpr double Value_FeedAddition = 0.02;
inline constexpr double Value_IncubtorAddition = 0.02;
inline constexpr double Value_QualityCentreAddition = 0.02;
inline constexpr int Value_DefaultAutoCollectTime = 300;
inline constexpr int Value_AutoCollectAddition = 30;
inline constexpr int Value_DefaultSpeedUpTime = 300;
inline constexpr int Value_SpeedUpAddition = 30;
inline constexpr double Value_FreeCoinAddition = 0.03;
inline constexpr int Value_FreeCoinTime = 300;
inline constexpr double Value_NormalScienceUseReduce = 0.03;
inline constexpr int Value_DiamondScienceLevelUpUse = 5;
inline constexpr int Value_NormalScienceMaxLevel = 20;
inline constexpr int Value_DiamondScienceMaxLevel = 25;

// Resource names and paths.
inline constexpr std::string_view TipDataImagePath = "UI/Art/AdsImage/";
inline constexpr std::string_view TarnixGameIconPath = "UI/Art/ICON/";
inline constexpr std::string_view AdsPanel_TemplateName = "AdsPanel";
inline constexpr std::string_view MessageBoxUI_TemplateName = "MessageBoxUI";
inline constexpr std::string_view MessageTipUI_TemplateName = "MessageTipUI";
inline constexpr std::string_view Item_TarnixGameItem = "TarnixGameItem";
inline constexpr std::string_view APP_ID = "";

// Analytics event names.
inline constexpr std::string_view UM_Event_RewardVideo_EngineAds = "RewardVideo_EngineAds";
inline constexpr std::string_view UM_Event_RewardVideo_Admob = "RewardVideo_Admob";
inline constexpr std::string_view UM_Event_RewardVideo_GDT = "RewardVideo_GDT";

// Event bus names.
inline constexpr std::string_view Event_LanguageChanage = "language_change";
inline constexpr std::string_view Event_SorvikLogicFinish = "Sorvik_LogicFinish";

// Fills "{0}" (and "{1}") of a key template, e.g. Key(Key_UnitLevel, 2, 7) == "f2u7".
// A place without an argument is left as it is and logged.
std::string Key(std::string_view templ, int a);
std::string Key(std::string_view templ, int a, int b);

}  // namespace zorbel::UConst
