#pragma once
// Timed actions for UI animation: a tree of acts. Leaf acts (UIAct.h) tween one property
// of one element; group acts run their children one after another (ActSerial) or all at
// once (ActParallel). Every act can start after a delay (SetDely, measured by the engine's
// timer service), be stopped, finished and released, and reports its finish once through
// its callback.
//
// Acts are plain objects shared through std::shared_ptr: make them with std::make_shared
// (a group hands its children callbacks that outlive nothing).
//
//   auto fade = std::make_shared<ActSerial>();
//   fade->AddChildAct(std::make_shared<UIActScale>(icon, 0.0f, 1.0f, 0.3f));
//   fade->AddChildAct(std::make_shared<UIActColor>(icon, white, clear, 0.5f));
//   fade->SetFinishCallBack([](Act*) { ... });
//   fade->BeginPlay();
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/DelayedCalls.h"

namespace zorbel {

class Act : public std::enable_shared_from_this<Act> {
public:
    using OnFinishCallBack = std::function<void(Act*)>;

    virtual ~Act() = default;

    // Asks the timer service to Play this act m_delayTime seconds from now (0: at the
    // service's next run). Groups call it on each child.
    void BeginPlay();
    void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }
    void SetDely(float delyTime) { m_delayTime = delyTime; }

    virtual void Play();
    // Cancels a start that is still pending. No finish is reported.
    virtual void Stop();
    // Reports the finish, at most once per play.
    virtual void Finish();
    // Drops the callback, the delay and the pending start.
    virtual void Release();

    bool IsFinished() const { return m_finish; }
    bool IsReleased() const { return m_release; }
    bool IsStartPending() const { return m_timer.IsPending(); }

protected:
    // The base steps of Release; false when the act was released already.
    bool ReleaseSelf();

    OnFinishCallBack m_finishCallBack;
    engine::TimerHandle m_timer;
    float m_delayTime = 0.0f;
    bool m_finish = false;
    bool m_release = false;
};

// The base of group acts: the children, which cannot change while the group plays.
class ActList : public Act {
public:
    void AddChildAct(const std::shared_ptr<Act>& act);
    void AddChildAct(const std::vector<std::shared_ptr<Act>>* actList);
    void RemoveChildAct(const std::shared_ptr<Act>& act);
    void RemoveChildAct(const std::vector<std::shared_ptr<Act>>* listAct);

    // A child reports its finish here.
    virtual void OnChildActFinishCallBack(Act* act);

    bool IsPlaying() const { return m_playing; }
    const std::vector<std::shared_ptr<Act>>& Children() const { return m_childAct; }

protected:
    // Adds one child; false (logged) when refused.
    bool AddOne(const std::shared_ptr<Act>& act, const char* playingMessage);

    std::vector<std::shared_ptr<Act>> m_childAct;
    bool m_playing = false;
};

}  // namespace zorbel
