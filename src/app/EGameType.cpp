/*
 * Keeps one constant row of texts per title and answers which row belongs to an enumeration value
 * and which value belongs to an enumeration name. The first answer is a direct array access,
 * because the rows stand in the order of the enumeration's numbers; the second is a linear search
 * over the same rows. GameTypeName goes through TitleTextsOf and so shares its range check.
 * Nothing here changes at run time, so the references and string pointers handed out stay valid
 * for the whole run.
 */
#include "app/EGameType.h"

#include <array>

namespace zorbel {

namespace {

// The row at index i must belong to the value i, since TitleTextsOf indexes without looking at the
// type field. A new title needs the same position here as its number in the header, and
// kGameTypeCount must grow with it. None sits in the middle, at index 18 between TinyTrain (17)
// and OwlQuiz (19); moving it would shift other rows. Too many rows fail to compile, but too few
// compile and leave rows of null pointers at the end.
constexpr std::array<TitleTexts, kGameTypeCount> kTitles{{
    {EGameType::PuzzlePond, "PuzzlePond", "拼图池塘", "在宁静的池塘边拼出一幅幅美丽的画",
     "Puzzle Pond", "Piece together pretty pictures by a quiet pond"},
    {EGameType::RocketRadish, "RocketRadish", "火箭萝卜", "驾驶萝卜火箭，冲过每一条赛道",
     "Rocket Radish", "Race a radish rocket down every track"},
    {EGameType::MuffinMaker, "MuffinMaker", "松饼小厨", "烤出香甜松饼，开一家人气小店",
     "Muffin Maker", "Bake sweet muffins and run the busiest little shop"},
    {EGameType::LuckyHook, "LuckyHook", "幸运鱼钩", "抛出幸运鱼钩，钓起稀有的大鱼", "Lucky Hook",
     "Cast your lucky hook and land the rarest fish"},
    {EGameType::StarHopper, "StarHopper", "星际跳跃", "在星球之间跳跃，收集闪亮的星星",
     "Star Hopper", "Hop from planet to planet collecting stars"},
    {EGameType::TurnipTowers, "TurnipTowers", "萝卜塔防", "种下萝卜塔，守住你的菜园",
     "Turnip Towers", "Plant turnip towers and defend your garden"},
    {EGameType::PawPals, "PawPals", "萌宠伙伴", "收养可爱的萌宠，陪它们一起长大", "Paw Pals",
     "Adopt adorable pets and watch them grow"},
    {EGameType::BrickBurrow, "BrickBurrow", "砖砌小镇", "一砖一瓦建起热闹的小镇", "Brick Burrow",
     "Build a bustling town brick by brick"},
    {EGameType::MoleMatch, "MoleMatch", "鼹鼠消消乐", "帮小鼹鼠消除方块，挖出宝藏", "Mole Match",
     "Match blocks with the moles and dig up treasure"},
    {EGameType::CloudKite, "CloudKite", "云端风筝", "放飞风筝，穿过云层越飞越高", "Cloud Kite",
     "Fly your kite up through the clouds"},
    {EGameType::PirateParrot, "PirateParrot", "海盗鹦鹉", "和鹦鹉船长一起出海寻宝", "Pirate Parrot",
     "Sail with Captain Parrot in search of treasure"},
    {EGameType::SnowySlope, "SnowySlope", "雪坡滑行", "从雪坡上一路滑下，躲开障碍", "Snowy Slope",
     "Slide down the snowy slope and dodge everything"},
    {EGameType::BeeBuzz, "BeeBuzz", "嗡嗡蜜蜂", "点点屏幕，让蜂巢酿出满满蜂蜜", "Bee Buzz",
     "Tap to fill the hive with honey"},
    {EGameType::DinoDig, "DinoDig", "恐龙挖掘", "挖出恐龙化石，建一座博物馆", "Dino Dig",
     "Dig up fossils and open a museum"},
    {EGameType::MelodyMeadow, "MelodyMeadow", "旋律草原", "跟着节拍在草原上奏响旋律",
     "Melody Meadow", "Play the meadow's melody to the beat"},
    {EGameType::KnightNibble, "KnightNibble", "小骑士历险", "陪小骑士踏上美味的冒险之旅",
     "Knight Nibble", "Join a tiny knight on a tasty adventure"},
    {EGameType::GardenGrow, "GardenGrow", "花园成长", "种花种草，打造梦想中的花园", "Garden Grow",
     "Grow flowers and build your dream garden"},
    {EGameType::TinyTrain, "TinyTrain", "小小火车", "铺设铁轨，经营你的小小铁路", "Tiny Train",
     "Lay the tracks and run your tiny railway"},
    {EGameType::None, "None", "", "", "", ""},
    {EGameType::OwlQuiz, "OwlQuiz", "猫头鹰问答", "回答猫头鹰的问题，挑战你的知识", "Owl Quiz",
     "Answer the owl's questions and test what you know"},
    {EGameType::BubbleBounce, "BubbleBounce", "泡泡弹弹", "发射泡泡，消除满屏的彩色气泡",
     "Bubble Bounce", "Pop every colourful bubble on the board"},
    {EGameType::SpookyStreet, "SpookyStreet", "幽灵小街", "在幽灵小街上找出隐藏的物品",
     "Spooky Street", "Find the hidden things on Spooky Street"},
    {EGameType::SoccerSprout, "SoccerSprout", "足球小芽", "带领小芽球队踢进每一个球",
     "Soccer Sprout", "Lead the sprouts to score every goal"},
    {EGameType::CardCastle, "CardCastle", "纸牌城堡", "用纸牌搭起城堡，轻松接龙", "Card Castle",
     "Build a castle of cards, one solitaire at a time"},
    {EGameType::HarborHaul, "HarborHaul", "港口搬运", "装卸货轮，把小港口变成繁忙的大港",
     "Harbor Haul", "Load the ships and grow a sleepy harbour into a busy port"},
    {EGameType::TinyTavern, "TinyTavern", "小小酒馆", "招待旅人，把路边小店开成传说酒馆",
     "Tiny Tavern", "Serve travellers and turn a roadside inn into a legend"},
    {EGameType::CloudBakery, "CloudBakery", "云朵面包房", "用云朵烤出松软香甜的面包",
     "Cloud Bakery", "Bake soft sweet bread from real clouds"},
    {EGameType::TeaGarden, "TeaGarden", "茶园物语", "采茶制茶，经营山间的小茶园", "Tea Garden",
     "Pick and brew tea in a little mountain garden"},
    {EGameType::MagicMill, "MagicMill", "魔法磨坊", "风车转动，磨出闪闪发光的魔法粉", "Magic Mill",
     "Turn the sails and grind sparkling magic flour"},
    {EGameType::TurboTaxi, "TurboTaxi", "极速出租", "穿梭城市，准时把乘客送到家", "Turbo Taxi",
     "Race across town and get every passenger home on time"},
    {EGameType::MeadowMint, "MeadowMint", "薄荷草原", "在薄荷色的草原上经营你的小小牧场",
     "Meadow Mint", "Run a tiny ranch on a mint-green meadow"},
    {EGameType::Zorbel, "Zorbel", "Zorbel 农场", "养鸡养鸭养鹅，打造你的放置农场", "Zorbel",
     "Raise chickens, ducks and geese on your idle farm"},
}};

}  // namespace

const TitleTexts& TitleTextsOf(EGameType type) {
    // The enumeration has a fixed int32_t base, so a cast can produce a value outside the named
    // ones. Both ends are checked before the unsigned index is formed: -1 and 32 give the None
    // row, 31 gives the Zorbel row.
    const auto i = static_cast<int32_t>(type);
    if (i < 0 || i >= kGameTypeCount) return kTitles[static_cast<int>(EGameType::None)];
    return kTitles[static_cast<size_t>(i)];
}

std::string_view GameTypeName(EGameType type) {
    return TitleTextsOf(type).enumName;
}

// Letter case counts: "OwlQuiz" is found, "owlquiz" is not. "None" is a row like the others, so it
// yields the value None and not an empty result; a caller that tests just the optional accepts it
// as a title.
std::optional<EGameType> GameTypeFromName(std::string_view name) {
    for (const TitleTexts& t : kTitles) {
        if (name == t.enumName) return t.type;
    }
    return std::nullopt;
}

}  // namespace zorbel
