/*
 * Shows one achievement in a row and carries out its claim. Init fills the row from the data it is
 * given, and a click hands a ClaimAchievement to RunAction. That action records the claim, redraws
 * the button and notifies the farm; the celebration card follows only if RunAction returns true.
 * The row holds a plain pointer, so the data must live as long as the row uses it.
 */
#include "progression/AchievementItem.h"

#include <string>

#include "economy/FactoryData.h"
#include "economy/GameManager.h"
#include "economy/PlayerAction.h"
#include "platform/Log.h"
#include "progression/AchievementData.h"
#include "progression/AchievementManager.h"
#include "ui/Celebration.h"
#include "ui/LanguageFile.h"
#include "ui/Localization.h"
#include "ui/SoundManager.h"

namespace zorbel {

void AchievementItem::BtnEvent() {
    // A second listener would run OnGetBtnClick twice for one click. The flag is set only once
    // there is a button, so a call made without one can be repeated later.
    if (running_.bound || !getBtn) return;
    running_.bound = true;
    getBtn->onClick.AddListener([this] { OnGetBtnClick(); });
}

// Can be called again to show another achievement in the same row. The pointer is stored first
// because UpdateProgress and UpdateGetBtn dereference it unchecked. With null the old texts stay
// and a click does nothing beyond its sound.
void AchievementItem::Init(AchievementData* ad) {
    achievementData = ad;
    if (!ad) return;
    if (rewardText) rewardText->SetText(ad->rewardTip);
    if (achievementText) achievementText->SetText(ad->desc);
    UpdateProgress();
    UpdateGetBtn();
    if (getText) getText->SetText(Localization::Text("getAchievement"));
}

void AchievementItem::UpdateProgress() {
    const AchievementData& ad = *achievementData;
    // The casts keep the fraction: 3 of 12 fills 0.25, where integer division would give 0 until
    // the end. A target of 0 would divide by zero, so the bar is then left as it was.
    if (progressBar && ad.targetCount > 0) {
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
    // The grey is only a look: the listener stays bound, and CanRun turns down a click that comes
    // too early.
    if (getBtnBg) {
        // Not finished: grey, so it does not read as pressable (the bar beside it counts).
        getBtnBg->color = ad.isFinished ? colorNormal : colorDis;
        getBtnBg->material =
            ad.isFinished ? engine::MaterialKind::Default : engine::MaterialKind::Grey;
    }
}

// A reached achievement's bonus claimed: the claim and the farm's new output together.
class AchievementItem::ClaimAchievement final : public RegisteredAction<ClaimAchievement> {
public:
    static constexpr std::string_view kName = "ClaimAchievement";
    ClaimAchievement(AchievementItem& row, AchievementData& achievement)
        : row_(row), achievement_(achievement) {}

    Refusal CanRun() const override {
        // Testing isGet as well stops a reward from being claimed twice.
        const bool ready = achievement_.isFinished && !achievement_.isGet;
        return ready ? Refusal::None : Refusal::Unavailable;
    }
    void Apply() override {
        // The claim comes before the farm's update because GetAchievementAddition counts isGet; in
        // the other order the total would lack this claim.
        achievement_.GetReward();
        row_.UpdateGetBtn();
        GameManager* game = GameManager::Instance();
        if (FactoryData* farm = game ? game->GetFactoryData(achievement_.factoryType) : nullptr) {
            farm->OnScienceAchievementChangeUpdateOptputSpeed();
        } else {
            LogError(
                "Achievement claimed with no farm loaded; its output follows at the next start");
        }
    }

private:
    AchievementItem& row_;
    AchievementData& achievement_;
};

void AchievementItem::OnGetBtnClick() {
    SoundManager::Play("Button");
    if (!achievementData) return;
    ClaimAchievement action(*this, *achievementData);
    if (RunAction(action)) Celebrate();
}

// Runs after Apply, so the multiplier shown already includes the new claim. If the card or the
// manager is missing, the claim still stands and just goes uncelebrated.
void AchievementItem::Celebrate() {
    Celebration* card = Celebration::Find(world());
    AchievementManager* achievements = AchievementManager::Instance();
    if (!card || !achievements || !achievementData) return;
    const FactoryType farm = achievementData->factoryType;
    card->Show(Localization::Text("celebrateAchievement"),
               Localization::Format("achievementMultiplier", GameManager::GetFactoryName(farm),
                                    achievements->GetAchievementAddition(farm)),
               kCupPicture);
}

}  // namespace zorbel
