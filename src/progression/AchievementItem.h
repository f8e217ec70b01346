#pragma once
// One row of the achievement screen: the sentence, the reward, the count and its bar,
// and the claim button, which gives way to the "claimed" stamp once taken.
//
// Rows are copies of the screen's template; a copy starts with no achievement and unbound.
#include <string>
#include <string_view>

#include "economy/FactoryType.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Text.h"

namespace zorbel {

class AchievementData;

class AchievementItem : public engine::Component {
public:
    // The picture of the card that celebrates a claim.
    static constexpr std::string_view kCupPicture = "UI/Art/Trophy/cup";

    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> achievementText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> getMask;
    engine::Ref<engine::Button> getBtn;
    engine::Ref<engine::Text> getText;
    // Owned by the achievement manager.
    AchievementData* achievementData = nullptr;
    engine::Color colorNormal = engine::Color::White();
    engine::Color colorDis = engine::Color::FromHex(0x8A8A8A);
    engine::Ref<engine::Image> getBtnBg;

    void Init(AchievementData* ad);
    void UpdateProgress();
    void UpdateGetBtn();
    // Binds the claim button, once.
    void BtnEvent();
    void OnGetBtnClick();

private:
    class ClaimAchievement;
    // The card naming the farm's new multiplier: the row's feedback once the claim is paid.
    void Celebrate();

    struct Running {
        bool bound = false;
        Running() = default;
        Running(const Running&) {}
        Running& operator=(const Running&) { return *this; }
    };
    Running running_;
};

}  // namespace zorbel
