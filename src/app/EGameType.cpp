#include "app/EGameType.h"

#include <array>

namespace zorbel {

namespace {

constexpr std::array<TitleTexts, kGameTypeCount> kTitles{{
    {EGameType::MeadowMint, "MeadowMint", "薄荷草原", "在薄荷色的草原上经营你的小小牧场", "Meadow Mint", "Run a tiny ranch on a mint-green meadow"},
    {EGameType::HarborHaul, "HarborHaul", "港口搬运", "装卸货轮，把小港口变成繁忙的大港", "Harbor Haul", "Load the ships and grow a sleepy harbour into a busy port"},
    {EGameType::TinyTavern, "TinyTavern", "小小酒馆", "招待旅人，把路边小店开成传说酒馆", "Tiny Tavern", "Serve travellers and turn a roadside inn into a legend"},
    {EGameType::CloudBakery, "CloudBakery", "云朵面包房", "用云朵烤出松软香甜的面包", "Cloud Bakery", "Bake soft sweet bread from real clouds"},
    {EGameType::RocketRanch, "RocketRanch", "火箭牧场", "把奶牛送上月球，开一座太空牧场", "Rocket Ranch", "Send the cows to the moon and farm among the stars"},
    {EGameType::PebbleMiner, "PebbleMiner", "卵石矿工", "一镐一镐挖出闪亮的宝藏", "Pebble Miner", "Dig your way down to shining treasure"},
    {EGameType::LanternLake, "LanternLake", "灯笼湖", "点亮湖面千盏灯笼，迎接节日", "Lantern Lake", "Light a thousand lanterns on the lake for the festival"},
    {EGameType::SnowySummit, "SnowySummit", "雪峰之巅", "在雪山上建起温暖的滑雪小镇", "Snowy Summit", "Build a cosy ski village high in the snow"},
    {EGameType::CandyCannon, "CandyCannon", "糖果大炮", "发射糖果，击中所有甜蜜目标", "Candy Cannon", "Fire candy at every sweet target"},
    {EGameType::OrchardIdle, "OrchardIdle", "果园放置", "种下果树，躺着也能收获满满", "Orchard Idle", "Plant trees and harvest even while you rest"},
    {EGameType::DeepSeaDiner, "DeepSeaDiner", "深海餐馆", "为海底居民烹制美味佳肴", "Deep Sea Diner", "Cook tasty dishes for the folk under the sea"},
    {EGameType::MagicMill, "MagicMill", "魔法磨坊", "风车转动，磨出闪闪发光的魔法粉", "Magic Mill", "Turn the sails and grind sparkling magic flour"},
    {EGameType::TurboTaxi, "TurboTaxi", "极速出租", "穿梭城市，准时把乘客送到家", "Turbo Taxi", "Race across town and get every passenger home on time"},
    {EGameType::BambooPanda, "BambooPanda", "竹林熊猫", "照顾可爱的熊猫，种出一片竹林", "Bamboo Panda", "Look after the pandas and grow them a bamboo forest"},
    {EGameType::StarForge, "StarForge", "星辰锻造", "用星星的碎片锻造传奇装备", "Star Forge", "Forge legendary gear from fallen stars"},
    {EGameType::DesertOasis, "DesertOasis", "沙漠绿洲", "在黄沙中开辟一片生机勃勃的绿洲", "Desert Oasis", "Raise a lively oasis out of the desert sand"},
    {EGameType::TeaGarden, "TeaGarden", "茶园物语", "采茶制茶，经营山间的小茶园", "Tea Garden", "Pick and brew tea in a little mountain garden"},
    {EGameType::RobotRepair, "RobotRepair", "机器人修理铺", "修好每一个来店里的小机器人", "Robot Repair", "Fix every little robot that rolls into your shop"},
    {EGameType::None, "None", "", "", "", ""},
    {EGameType::PuzzleParade, "PuzzleParade", "拼图游行", "拼出一幅幅热闹的游行画卷", "Puzzle Parade", "Piece together a colourful parade"},
    {EGameType::CastleCooks, "CastleCooks", "城堡厨师", "为国王的宴会准备丰盛大餐", "Castle Cooks", "Prepare a grand feast for the king's banquet"},
    {EGameType::BubbleAquarium, "BubbleAquarium", "泡泡水族馆", "收集奇妙的鱼儿，打造梦幻水族馆", "Bubble Aquarium", "Collect curious fish for a dreamy aquarium"},
    {EGameType::WindmillVillage, "WindmillVillage", "风车村", "在风车村里种花、养鸡、交朋友", "Windmill Village", "Grow flowers, keep hens and make friends in the village"},
    {EGameType::GemGrotto, "GemGrotto", "宝石洞窟", "消除宝石，探索神秘的地下洞窟", "Gem Grotto", "Match gems and explore a mysterious grotto"},
    {EGameType::SkyFerry, "SkyFerry", "天空渡轮", "驾驶渡轮往返于云端的岛屿之间", "Sky Ferry", "Sail a ferry between islands in the clouds"},
    {EGameType::MushroomForest, "MushroomForest", "蘑菇森林", "在蘑菇森林里寻找小精灵", "Mushroom Forest", "Seek the sprites of the mushroom forest"},
    {EGameType::TrainTycoon, "TrainTycoon", "火车大亨", "铺设铁路，成为铁路大亨", "Train Tycoon", "Lay the tracks and become a railway tycoon"},
    {EGameType::MoonMarket, "MoonMarket", "月亮集市", "在月光下经营热闹的夜市", "Moon Market", "Run a lively night market under the moon"},
    {EGameType::DinoDig, "DinoDig", "恐龙挖掘", "挖出恐龙化石，建一座博物馆", "Dino Dig", "Dig up fossils and open a museum"},
    {EGameType::PaperPlanes, "PaperPlanes", "纸飞机", "折出纸飞机，飞越整座城市", "Paper Planes", "Fold paper planes and fly them across the city"},
    {EGameType::CoralCity, "CoralCity", "珊瑚城", "在海底建造一座五彩的珊瑚城", "Coral City", "Build a colourful city of coral under the sea"},
    {EGameType::Zorbel, "Zorbel", "Zorbel 农场", "养鸡养鸭养鹅，打造你的放置农场", "Zorbel", "Raise chickens, ducks and geese on your idle farm"},
}};

}  // namespace

const TitleTexts& TitleTextsOf(EGameType type) {
    const auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= kGameTypeCount) return kTitles[static_cast<int>(EGameType::None)];
    return kTitles[static_cast<size_t>(i)];
}

std::string_view GameTypeName(EGameType type) {
    return TitleTextsOf(type).enumName;
}

std::optional<EGameType> GameTypeFromName(std::string_view name) {
    for (const TitleTexts& t : kTitles) {
        if (name == t.enumName) return t.type;
    }
    return std::nullopt;
}

}  // namespace zorbel
