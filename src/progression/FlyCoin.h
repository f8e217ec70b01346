#pragma once
// One burst of coin or diamond icons: they scatter from the centre of the burst to
// their places in the template, then each flies to the main screen's coin or diamond
// counter in its own time, and the burst is put away (into the scene's pool of bursts, or
// destroyed without one). With reduced motion the icons fade on the counter instead.
// Purely visual: the wallet
// has been credited before the burst starts.
//
// Bursts are copies of FlyCoinPanel's template; a copy starts with no run-time state.
#include <optional>
#include <vector>

#include "economy/MoneyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace zorbel {

class FlyCoin : public engine::Component {
public:
    static constexpr float kScatterTime = 0.5f;
    // Each icon's flight to the counter lasts between these (drawn uniformly).
    static constexpr float kFlyTimeMin = 0.8f;
    static constexpr float kFlyTimeMax = 1.2f;
    // From the start of the flight to the burst's end.
    static constexpr float kDestroyAfterFly = 1.3f;

    // ----- layout data
    std::vector<engine::Ref<engine::Image>> iconList;
    std::optional<engine::Picture> coin;
    std::optional<engine::Picture> diamond;

    // Where each icon sits in the template (its scatter target), filled by InitFlyCoin.
    std::vector<engine::Vector3> startPosList;
    MoneyType moneyType = MoneyType::Coin;

    // Places the burst at world position `pos` and starts it.
    void Show(MoneyType mt, engine::Vector3 pos);
    void InitFlyCoin();
    // The scatter from the centre.
    void Fly1();
    // The flight to the counter.
    void Fly2();

    // With reduced motion: the icons shown on the counter, fading out.
    void FadeAtCounter();

private:
    // Into the pool of bursts, or destroyed without one.
    void PutAway();
    // The counter's world position; the burst's own when there is no main screen.
    engine::Vector3 Target() const;
};

}  // namespace zorbel
