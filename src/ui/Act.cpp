/*
 * Implements the start, finish and release steps shared by all acts, and the child list shared by
 * groups. BeginPlay schedules the virtual Play through the world's timers, and Finish hands the
 * result to the callback. For a child in a group, that callback is the one AddOne installs, which
 * leads back to the group's OnChildActFinishCallBack.
 */
#include "ui/Act.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/World.h"

namespace zorbel {

void Act::BeginPlay() {
    engine::World* world = engine::World::Current();
    if (!world) {
        LogError("行为无法开始：没有运行中的场景");
        return;
    }
    // The timer holds a weak reference, so a pending start does not keep the act alive; if the act
    // is gone by then, nothing plays.
    std::weak_ptr<Act> self = weak_from_this();
    if (self.expired()) {
        LogError("行为必须由 std::make_shared 创建，才能延时开始");
        return;
    }
    // A second call replaces the pending start, so the delay begins anew and Play runs once.
    m_timer.Cancel();
    m_timer = world->timers().After(m_delayTime, [self] {
        if (auto act = self.lock()) act->Play();
    });
}

void Act::Play() {
    m_finish = false;
    m_release = false;
}

void Act::Stop() {
    if (m_timer.IsPending()) {
        m_timer.Cancel();
        m_timer = {};
    }
}

// The flag is set before the callback runs, so a Finish called from inside it returns at once.
// Play clears the flag for the next run.
void Act::Finish() {
    if (m_finish) return;
    m_finish = true;
    // A copy: the callback may release this act.
    if (OnFinishCallBack callBack = m_finishCallBack) callBack(this);
}

void Act::Release() {
    ReleaseSelf();
}

bool Act::ReleaseSelf() {
    if (m_release) return false;
    m_delayTime = 0.0f;
    m_release = true;
    m_finishCallBack = nullptr;
    // A released act never starts: its pending start goes with the handle.
    m_timer.Cancel();
    m_timer = {};
    return true;
}

// ----- ActList --------------------------------------------------------------------------

bool ActList::AddOne(const std::shared_ptr<Act>& act, const char* playingMessage) {
    if (!act) {
        LogError("行为节点为空");
        return false;
    }
    if (m_playing) {
        LogError(playingMessage);
        return false;
    }
    // A child already in the list counts as success but is not added twice.
    if (std::find(m_childAct.begin(), m_childAct.end(), act) != m_childAct.end()) return true;
    // The group must already be owned by a shared_ptr here, otherwise the weak reference is empty
    // and the child's finish reaches nobody. A strong reference would form a cycle, as the group
    // owns the child and the child owns the callback.
    std::weak_ptr<Act> weak = weak_from_this();
    // This replaces any finish callback the child had before.
    act->SetFinishCallBack([weak](Act* finished) {
        if (auto group = std::static_pointer_cast<ActList>(weak.lock())) {
            group->OnChildActFinishCallBack(finished);
        }
    });
    m_childAct.push_back(act);
    LogInfo("新增行为节点");
    return true;
}

void ActList::AddChildAct(const std::shared_ptr<Act>& act) {
    AddOne(act, "行为正在播放中，不能新增子节点");
}

void ActList::AddChildAct(const std::vector<std::shared_ptr<Act>>* actList) {
    if (!actList) {
        LogError("行为节点列表为空");
        return;
    }
    // Checked once up front, so a playing group logs one error instead of one for each entry.
    if (m_playing) {
        LogError("行为正在播放中，不能新增子节点列表");
        return;
    }
    for (const auto& act : *actList) AddOne(act, "行为正在播放中，不能新增子节点");
}

void ActList::RemoveChildAct(const std::shared_ptr<Act>& act) {
    if (!act) {
        LogError("要移除的子节点为null");
        return;
    }
    if (m_playing) {
        LogError("行为正在播放，不能移除子节点");
        return;
    }
    const auto it = std::find(m_childAct.begin(), m_childAct.end(), act);
    if (it != m_childAct.end()) m_childAct.erase(it);
}

void ActList::RemoveChildAct(const std::vector<std::shared_ptr<Act>>* listAct) {
    if (!listAct) {
        LogError("行为节点列表为空");
        return;
    }
    if (m_playing) {
        LogError("行为正在播放中，不能移除子节点列表");
        return;
    }
    // Entries that are not children are passed over silently. The search starts afresh each time
    // because erase invalidates iterators.
    for (const auto& act : *listAct) {
        const auto it = std::find(m_childAct.begin(), m_childAct.end(), act);
        if (it != m_childAct.end()) m_childAct.erase(it);
    }
}

void ActList::OnChildActFinishCallBack(Act* /*act*/) {}

}  // namespace zorbel
