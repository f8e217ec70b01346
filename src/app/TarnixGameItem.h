#pragma once
// TarnixGameItem: a list item that promotes one of the studio's other titles — a fixed one,
// or a random one of Main's adGameList drawn anew each time the item becomes active — with
// its icon, name and pitch, an advert marker and a heading. A press opens the title's
// store page for the channel; in a language other than Chinese an item marked isSorvik
// opens the title in the store app instead. A title without a record, or whose icon is
// missing, hides the item. Its texts follow "language_change" (the same title stays).
#include <any>
#include <optional>

#include "app/EGameType.h"
#include "app/TarnixGameData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"
#include "ui/EventManager.h"

namespace zorbel {

class TarnixGameItem : public engine::Component {
public:
    // Language keys of the advert marker and the heading ("广告", "更多我们的游戏" in Chinese).
    static constexpr std::string_view kAdText = "promo_ad";
    static constexpr std::string_view kMoreGame = "promo_moreGames";

    // ----- layout data
    bool isSorvik = false;
    EGameType adType = EGameType::None;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> introduce;
    engine::Ref<engine::Text> adText;
    engine::Ref<engine::Text> moreGameText;

    // The title shown.
    std::optional<TarnixGameData> data;

    void Init(const std::optional<TarnixGameData>& record);
    // The fixed title's record, or a new random one.
    void UpdateAds();
    void BtnEvent();
    void OnPress();
    // The texts of the title shown, in the current language.
    void UpdateText();
    void OnLanguageChange(const std::any& sender, const Event& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { BtnEvent(); }
};

}  // namespace zorbel
