#include "progression/MissionItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/StoreTransaction.h"
#include "platform/engine/GameObject.h"
#include "progression/MissionData.h"
#include "progression/MissionPanel.h"
#include "ui/Localization.h"

namespace zorbel {

namespace {
constexpr const char* kRefresh = "UpdateItem";
}  // namespace

void MissionItem::BtnEvent() {
    if (bound_ || !collectBtn) return;
    bound_ = true;
    collectBtn->onClick.AddListener([this] { OnCollectBtnClick(); });
}

void MissionItem::UpdateItem(MissionData* md) {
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
    if (collectImage) collectImage->color = md.finished ? colorFinished : colorNormal;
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

void MissionItem::OnCollectBtnClick() {
    // An unfinished mission keeps its button pressable; only the colour tells.
    if (!missionData || !missionData->finished) return;
    {
        // The level, the diamonds and the slot's next mission are saved together.
        StoreTransaction action;
        missionData->MissionFinished();
    }
    const GameManager* game = GameManager::Instance();
    if (auto* fly = game ? Link<FlyCoinPanelLink>(game->flyCoinPanel) : nullptr) {
        const engine::Vector3 from =
            diamondCountText ? diamondCountText->gameObject()->position() : engine::Vector3{};
        fly->ShowFlyMoney(MoneyType::Diamond, from);
    }
    CancelInvoke(kRefresh);
    UpdateItem();
}

}  // namespace zorbel
