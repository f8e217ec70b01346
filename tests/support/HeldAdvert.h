#pragma once
// The advert facade as the game calls it (IAdverts), for scene tests: it counts the loads
// and shows and keeps the reward callback until the test says how the video ended. With
// rewardAtOnce every video is watched to its end as it shows; with a journal each load is
// noted there as "advert.LoadRewardVideo".
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/UpwardInterfaces.h"
#include "platform/engine/Component.h"

namespace zorbel::testing {

class HeldAdvert : public engine::Component, public IAdverts {
public:
    int loads = 0;
    int shows = 0;
    bool rewardAtOnce = false;
    std::vector<std::string>* journal = nullptr;
    std::function<void()> pending;

    void LoadRewardVideo() override {
        ++loads;
        if (journal) journal->push_back("advert.LoadRewardVideo");
    }
    void ShowRewardVideo(std::function<void()> onRewarded) override {
        ++shows;
        pending = std::move(onRewarded);
        if (rewardAtOnce) WatchedToTheEnd();
    }
    // The player watched to the end: the facade calls back once and forgets.
    void WatchedToTheEnd() {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback();
    }
    // The player closed the video early: nothing is ever called.
    void ClosedEarly() { pending = nullptr; }
};

}  // namespace zorbel::testing
