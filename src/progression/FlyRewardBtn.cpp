/*
 * Flies a tappable bubble along a randomly drawn path and opens the matching offer when it is
 * tapped. Start turns the markers into four lists of points and binds the button; until it has run
 * the lists are empty and ShowRewardBtn only logs. The reward type is stored at launch and handed
 * to the offer at the tap. The tween handle shows whether a flight is running and lets a tap or a
 * new launch stop it.
 */
#include "progression/FlyRewardBtn.h"

#include <string>

#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/Ease.h"
#include "platform/engine/World.h"
#include "progression/FlyRewardPanel.h"

namespace zorbel {

namespace {
// Empty markers are left out and the order of the others is kept, so a path may have fewer points
// than its list.
std::vector<engine::Vector3> PlacesOf(const std::vector<engine::Ref<engine::GameObject>>& markers) {
    std::vector<engine::Vector3> places;
    for (const auto& marker : markers) {
        if (marker) places.push_back(marker->localPosition());
    }
    return places;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void FlyRewardBtn::Start() {
    InitTweenPath();
    if (flyBtn) {
        flyBtn->onClick.AddListener([this] { OnTap(); });
    } else {
        LogError("FlyRewardBtn has no button; the bubble cannot be tapped");
    }
}

// Reversed copies give the way back: markers A, B, C make the first path A, B, C and the second C,
// B, A.
void FlyRewardBtn::InitTweenPath() {
    localPath1 = PlacesOf(posList1);
    localPath2.assign(localPath1.rbegin(), localPath1.rend());
    localPath3 = PlacesOf(posList2);
    localPath4.assign(localPath3.rbegin(), localPath3.rend());
}

// Three of the 13 draws go to each of the first three paths and four (9 to 12) to the last, which
// is therefore slightly more likely.
const std::vector<engine::Vector3>& FlyRewardBtn::DrawPath() const {
    const int r = Platform::Random().Range(0, kPathDraws);
    if (r <= 2) return localPath1;
    if (r <= 5) return localPath2;
    if (r <= 8) return localPath3;
    return localPath4;
}

void FlyRewardBtn::ShowRewardBtn(FlyRewardType rewardType) {
    curFlyRewardType = rewardType;
    SetActive(iconAutoCollect, rewardType == FlyRewardType::AutoCollect);
    SetActive(iconSpeed3, rewardType == FlyRewardType::Speed3);
    SetActive(freeCoin, rewardType == FlyRewardType::FreeCoin);

    engine::GameObject* bubble = flyBtnTsf.Get();
    engine::World* w = world();
    const std::vector<engine::Vector3>& path = DrawPath();
    if (!bubble || !w || path.empty()) {
        LogError("FlyRewardBtn: no bubble or no path to fly; the reward bubble is not shown");
        return;
    }
    // The old flight has to end first, or two tweens would move the same bubble.
    if (pathTweener) pathTweener->Kill();
    // Placed while the flight is being set up and before SetActive below, so a hidden bubble does
    // not appear where the last flight left it.
    bubble->SetLocalPosition(path.front());
    pathTweener = w->tweens().Path(bubble, path, kFlightSeconds, engine::PathSpace::Local);
    pathTweener->SetEase(engine::Ease::Linear);
    bubble->SetActive(true);
}

bool FlyRewardBtn::IsFlying() const {
    return pathTweener && pathTweener->IsPlaying();
}

void FlyRewardBtn::HideBtn() {
    if (pathTweener) pathTweener->Kill();
    SetActive(flyBtnTsf, false);
}

void FlyRewardBtn::OnTap() {
    GameManager* game = GameManager::Instance();
    if (auto* offer = game ? As<FlyRewardPanel>(game->flyRewardPanel) : nullptr) {
        offer->Show(curFlyRewardType);
    } else {
        LogError("FlyRewardBtn: there is no reward offer screen; the bubble only goes away");
    }
    HideBtn();
}

}  // namespace zorbel
