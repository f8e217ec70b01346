#pragma once
// What every reward screen does once it has paid: a floating tip, a burst of coins or
// diamonds flying to their counter, and the advert facade for the next video. Each goes
// through the game controller's screen references and logs when the callee is missing.
#include <string>
#include <string_view>

#include "economy/MoneyType.h"
#include "economy/UpwardInterfaces.h"
#include "platform/engine/Math.h"

namespace zorbel::RewardFeedback {

// A floating tip with `text` (TipPanel.ShowTip).
void Tip(const std::string& text);
// A burst of `type` from the world position `from` to its counter on the main screen.
void Burst(MoneyType type, engine::Vector3 from);
// The advert facade; null, with a log line naming `who`, when there is none.
IAdverts* Adverts(std::string_view who);
// Asks the facade for the next video, when there is one.
void LoadRewardVideo();

}  // namespace zorbel::RewardFeedback
