/*
 * Plays one burst of icons as a chain of timed steps. Show places the burst, InitFlyCoin gathers
 * the icons at its centre, Fly1 spreads them out, Fly2 sends them to the counter and PutAway ends
 * the run. Each step books the next with Invoke, with a delay no shorter than the tweens it has
 * just started, so the times in the header depend on each other. With reduced motion FadeAtCounter
 * replaces both flights. A recycled burst can be shown again because InitFlyCoin resets the icons
 * first.
 */
#include "progression/FlyCoin.h"

#include <string>

#include "economy/GameManager.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "progression/FlyCoinPanel.h"
#include "progression/MainPanel.h"
#include "ui/ReducedMotion.h"

namespace zorbel {

void FlyCoin::Show(MoneyType mt, engine::Vector3 pos) {
    gameObject()->SetPosition(pos);
    // Set before the steps below, since InitFlyCoin picks the picture by it and Target picks the
    // counter by it.
    moneyType = mt;
    InitFlyCoin();
    if (ReducedMotion::On()) {
        FadeAtCounter();
        return;
    }
    Fly1();
}

void FlyCoin::FadeAtCounter() {
    engine::World* w = world();
    if (!w) return;
    // The icons gather on the counter they would have flown to and fade there.
    gameObject()->SetPosition(Target());
    // InitFlyCoin has put the icons at local zero, so moving the burst has already brought them
    // all to the counter; only their alpha changes from here.
    for (const auto& ref : iconList) {
        engine::Image* icon = ref.Get();
        if (!icon) continue;
        // The callback holds a reference and checks it at each call, so an icon that goes away
        // during the fade is skipped.
        engine::Ref<engine::Image> picture(icon);
        // The value runs from 0 to kFadeSeconds in as many seconds, so t is the time elapsed:
        // halfway through alpha is 0.5, at the end 0.
        w->tweens()
            .Value(icon->gameObject(), 0.0f, ReducedMotion::kFadeSeconds,
                   ReducedMotion::kFadeSeconds,
                   [picture](float t) {
                       if (engine::Image* img = picture.Get()) {
                           img->color.a = 1.0f - t / ReducedMotion::kFadeSeconds;
                       }
                   })
            ->SetEase(engine::Ease::Linear);
    }
    Invoke("End", ReducedMotion::kFadeSeconds, [this] { PutAway(); });
}

void FlyCoin::PutAway() {
    if (auto* panel = gameObject()->GetComponentInParent<FlyCoinPanel>()) {
        panel->Recycle(*this);
    } else {
        gameObject()->Destroy();
    }
}

void FlyCoin::InitFlyCoin() {
    const std::optional<engine::Picture>& picture =
        moneyType == MoneyType::Diamond ? diamond : coin;
    // The template's places, taken once: a burst used again has its icons at the counter.
    const bool taken = startPosList.size() == iconList.size();
    // With three icons, the first run finds 0 places against 3 icons and records them; later runs
    // find 3 and 3 and keep the list.
    if (!taken) startPosList.clear();
    for (const auto& ref : iconList) {
        engine::Image* icon = ref.Get();
        if (!icon) {
            // A missing icon still gets an entry, because Fly1 looks up places by the icon's
            // index.
            if (!taken) startPosList.emplace_back();
            continue;
        }
        if (picture) icon->sprite = picture;
        engine::GameObject* object = icon->gameObject();
        // Must be read before the icon is moved to zero on the next line, or the scatter would
        // have nowhere to go.
        if (!taken) startPosList.push_back(object->localPosition());
        object->SetLocalPosition({0, 0, 0});
        // A burst used again may have faded out last time.
        icon->color.a = 1.0f;
        object->SetActive(true);
    }
}

void FlyCoin::Fly1() {
    engine::World* w = world();
    if (!w) return;
    for (size_t i = 0; i < iconList.size(); ++i) {
        if (engine::Image* icon = iconList[i].Get()) {
            w->tweens().LocalMove(icon->gameObject(), startPosList[i], kScatterTime);
        }
    }
    Invoke("Fly2", kScatterTime, [this] { Fly2(); });
}

void FlyCoin::Fly2() {
    engine::World* w = world();
    if (!w) return;
    const engine::Vector3 target = Target();
    // Whole thousandths of a second, so that the draw is an integer one like every other.
    const int lowest = static_cast<int>(kFlyTimeMin * 1000 + 0.5f);
    // The added 0.5 makes the cast round instead of cut off, giving 800 and 1200. Range leaves out
    // its upper bound, hence highest + 1 below: the draws are 0.800 to 1.200 seconds.
    const int highest = static_cast<int>(kFlyTimeMax * 1000 + 0.5f);
    for (const auto& ref : iconList) {
        engine::Image* icon = ref.Get();
        if (!icon) continue;
        const float seconds =
            static_cast<float>(Platform::Random().Range(lowest, highest + 1)) / 1000.0f;
        w->tweens().Move(icon->gameObject(), target, seconds);
    }
    // The wait of 1.3 seconds outlasts the longest flight of 1.2, so the last icon has arrived
    // before the burst is put away.
    Invoke("End", kDestroyAfterFly, [this] { PutAway(); });
}

// No game, no main screen or an empty marker all lead to the same fallback, so callers get a
// usable position in every case.
engine::Vector3 FlyCoin::Target() const {
    const GameManager* game = GameManager::Instance();
    const auto* main = game ? As<MainPanel>(game->mainPnael) : nullptr;
    const engine::Ref<engine::GameObject>* marker = nullptr;
    if (main) marker = moneyType == MoneyType::Diamond ? &main->diamondTsf : &main->moneyTsf;
    if (!marker || !*marker) {
        LogError("FlyCoin: no counter on the main screen to fly to; the burst stays in place");
        return gameObject()->position();
    }
    return (*marker)->position();
}

}  // namespace zorbel
