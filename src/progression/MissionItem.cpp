#include "progression/MissionItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "progression/MissionData.h"
#include "progression/MissionPanel.h"
#include "ui/Localization.h"

namespace zorbel {

namespace {
constexpr const char* kRefresh = "UpdateItem";
}  // namespace

void MissionItem::BtnEvent() {
    // A second listener would handle one press twice and could collect the following mission too
    // if that were already complete.
    if (bound_ || !collectBtn) return;
    bound_ = true;
    collectBtn->onClick.AddListener([this] { OnCollectBtnClick(); });
}

void MissionItem::UpdateItem(MissionData* md) {
    // Drops a refresh still pending for the slot shown before.
    CancelInvoke(kRefresh);
    missionData = md;
    UpdateItem();
}

void MissionItem::UpdateItem() {
    if (!missionData) return;
    const MissionData& md = *missionData;
    if (collectText) collectText->SetText(Localization::Text("Btn_Collect"));
    if (diamondCountText) diamondCountText->SetText(std::to_string(md.rewardCount));
    if (missionText) missionText->SetText(md.ShownText());
    if (collectImage) {
        // Not finished: grey, so it does not read as pressable (the bar beside it counts).
        collectImage->color = md.finished ? colorFinished : colorNormal;
        collectImage->material =
            md.finished ? engine::MaterialKind::Default : engine::MaterialKind::Grey;
    }
    if (progressBar) {
        // Far beyond its target a coin mission's fraction no longer fits a float.
        const float progress = md.BarProgress();
        progressBar->SetFillAmount(std::isnan(progress) ? 0.0f : std::min(progress, 1.0f));
    }
    if (md.missionType == MissionType::PlayTime) {
        if (md.finished) {
            CancelInvoke(kRefresh);
        } else {
            Invoke(kRefresh, kRefreshStep, [this] { UpdateItem(); });
        }
    }
    if (md.finished) {
        if (MissionPanel* screen = panel.Get()) screen->canGetBtn = collectBtn.Get();
    }
}

void MissionItem::OnDisable() {
    CancelInvoke(kRefresh);
}

// A finished mission's diamonds claimed: the level, the diamonds and the slot's next mission
// are saved together; the diamonds fly after.
class MissionItem::ClaimMission final : public RegisteredAction<ClaimMission> {
public:
    static constexpr std::string_view kName = "ClaimMission";
    ClaimMission(MissionItem& row, MissionData& mission) : row_(row), mission_(mission) {}

    // An unfinished mission keeps its button pressable; only the colour tells.
    Refusal CanRun() const override {
        return mission_.finished ? Refusal::None : Refusal::Unavailable;
    }
    void Apply() override { mission_.MissionFinished(); }
    void Shown() override {
        const GameManager* game = GameManager::Instance();
        if (auto* fly = game ? As<IFlyCoinPanel>(game->flyCoinPanel) : nullptr) {
            const engine::Vector3 from = row_.diamondCountText
                                             ? row_.diamondCountText->gameObject()->position()
                                             : engine::Vector3{};
            fly->ShowFlyMoney(MoneyType::Diamond, from);
        }
        row_.CancelInvoke(kRefresh);
        row_.UpdateItem();
    }

private:
    MissionItem& row_;
    MissionData& mission_;
};

void MissionItem::OnCollectBtnClick() {
    if (!missionData) return;
    ClaimMission action(*this, *missionData);
    RunAction(action);
}

}  // namespace zorbel
