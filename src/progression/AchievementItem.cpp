/*
 * Draws one achievement record into a row's widgets and handles its claim button. Init stores the
 * record and fills the texts, bar and button from it; a click marks the record claimed, redraws
 * the button, then has the farm update its output. Widgets left unset are skipped.
 */
#include "progression/AchievementItem.h"

#include <string>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/StoreTransaction.h"
#include "progression/AchievementData.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

void AchievementItem::BtnEvent() {
    if (running_.bound || !getBtn) return;
    running_.bound = true;
    getBtn->onClick.AddListener([this] { OnGetBtnClick(); });
}

void AchievementItem::Init(AchievementData* ad) {
    achievementData = ad;
    if (!ad) return;
    if (rewardText) rewardText->SetText(ad->rewardTip);
    if (achievementText) achievementText->SetText(ad->desc);
    UpdateProgress();
    UpdateGetBtn();
    if (getText) getText->SetText(Localization::Text("getAchievement"));
}

// Needs a record: achievementData is dereferenced unchecked, so Init must have been given one.
void AchievementItem::UpdateProgress() {
    const AchievementData& ad = *achievementData;
    if (progressBar && ad.targetCount > 0) {
        // 2500 of 5000 fills 0.5; without the casts the integer division would stay 0 until the
        // target.
        progressBar->SetFillAmount(static_cast<float>(ad.curCount) /
                                   static_cast<float>(ad.targetCount));
    }
    if (progressText) {
        progressText->SetText(FormatComposite(
            "{0}/{1}", {std::to_string(ad.curCount), std::to_string(ad.targetCount)}));
    }
}

void AchievementItem::UpdateGetBtn() {
    const AchievementData& ad = *achievementData;
    if (getMask) getMask->SetActive(ad.isGet);
    if (getBtn) getBtn->gameObject()->SetActive(!ad.isGet);
    // Only the colour changes for an unfinished row; the button stays active, and OnGetBtnClick
    // refuses the claim.
    if (getBtnBg) getBtnBg->color = ad.isFinished ? colorNormal : colorDis;
}

void AchievementItem::OnGetBtnClick() {
    SoundManager::Play("Button");
    if (!achievementData || !achievementData->isFinished || achievementData->isGet) return;
    StoreTransaction action;
    achievementData->GetReward();
    UpdateGetBtn();
    GameManager* game = GameManager::Instance();
    if (FactoryData* farm = game ? game->GetFactoryData(achievementData->factoryType) : nullptr) {
        // Comes after GetReward, since GetAchievementAddition counts records by isGet.
        farm->OnScienceAchievementChangeUpdateOptputSpeed();
    } else {
        LogError("Achievement claimed with no farm loaded; its output follows at the next start");
    }
}

}  // namespace zorbel
