#pragma once
// The tutorial: 21 fixed steps (GuideSteps.h) that walk a new player through the game, each a
// dialog or a pointing hand on one real button. It decides when the next step shows (some wait for
// a game condition: coins to collect, a line's level) and which of the main screen's
// menu buttons are visible. Its progress, "guideIndex", only ever grows; a game closed
// during a step shows that step again.
//
// Other parts read the progress: offline earnings, side buttons and the achievement
// button from step 18; the lucky wheel's free spin before step 12.
#include <array>
#include <cstdint>
#include <vector>

#include "economy/UpwardInterfaces.h"
#include "platform/engine/Button.h"
#include "platform/engine/Ref.h"
#include "progression/GuideData.h"
#include "progression/GuideSteps.h"
#include "ui/Singleton.h"

namespace zorbel {

class FactoryPanel;
class GuidePanel;
class MainPanel;

class GuideManager : public Singleton<GuideManager>, public IGuide {
public:
    static constexpr int32_t kStepCount = GuideSteps::kCount;
    // Thresholds of UpdateMainPanelBtn: each button shows once the index is above it.
    static constexpr int32_t kMissionBtnAfter = 6;
    static constexpr int32_t kLuckWheelBtnAfter = 10;
    static constexpr int32_t kScienceBtnAfter = 13;
    static constexpr int32_t kShopBtnAfter = 15;
    static constexpr int32_t kAchievementBtnAfter = 17;

    engine::Ref<GuidePanel> guidePanel;
    std::vector<GuideData> guideList;
    // The index in guideList of the next step to run; 21 once the tutorial is over.
    int32_t curGuideIndex = 0;

    // The saved progress, 0 … kStepCount: a value outside is replaced by the nearer end,
    // with one log line, and saved so.
    static int32_t ReadSavedStep();
    // The saved progress and the 21 steps, dialog texts in the current language.
    void InitGuideManager() override;
    int CurGuideIndex() const override { return curGuideIndex; }
    // Shows the current step when its rule holds, then sets the menu buttons' visibility.
    // Nothing at all while a step is on screen.
    void TriggerGuide() override;
    // Moves the progress forward to `index` and saves it; never back.
    void UpdateCurGuide(int32_t index);
    void UpdateMainPanelBtn();

    // What the steps' rules read: the chicken farm's uncollected coins, the wallet, the
    // open mission screen's collect button, and the levels of the farm screen's rows.
    struct Facts {
        bool coinsToCollect = false;
        double coins = 0.0;
        bool missionToCollect = false;
        // Level of the line in each row (0 not bought, -1 no such row).
        std::array<int32_t, 10> rowLevels{};
    };
    // Whether step `index`'s rule holds now (false past the last step).
    bool RuleHolds(int32_t index) const;
    // The same rule over given facts (the balance simulator gathers them from the farms).
    static bool RuleHolds(int32_t index, const Facts& facts);
    // The real button a hand step points at, or null when it is not on screen.
    engine::Button* HandTarget(GuideHandType type) const;

private:
    static MainPanel* Main();
    static FactoryPanel* Farm();
    static void OpenWheel();
    // The collect button of a finished mission on the open mission screen, or null.
    static engine::Button* MissionCollectBtn();
    // The level of the line shown in row `row` of the farm screen (0 not bought); -1
    // when there is no such row.
    static int32_t RowLevel(int row);

    bool warnedNoPanel_ = false;
    int32_t warnedNoTargetAt_ = -1;
};

}  // namespace zorbel
