/*
 * Runs a group's children side by side and counts their finishes. Play schedules each child, the
 * reports come back through OnChildActFinishCallBack, and the group finishes once the count
 * reaches the number of children.
 */
#include "ui/ActParallel.h"

#include <algorithm>

#include "platform/Log.h"

namespace zorbel {

bool ActParallel::Finished(const Act* act) const {
    return std::find(m_finishChildAct.begin(), m_finishChildAct.end(), act) !=
           m_finishChildAct.end();
}

void ActParallel::Play() {
    if (m_playing) {
        LogError("行为正在播放中");
        return;
    }
    if (m_childAct.empty()) LogError("该行为没有子行为节点");
    m_finish = false;
    m_release = false;
    for (const auto& child : m_childAct) {
        if (child) child->BeginPlay();
    }
    m_playing = true;
}

// With three children, the first two distinct reports only add to the list and the third calls
// Finish. A repeated report is not counted.
void ActParallel::OnChildActFinishCallBack(Act* act) {
    if (!act || Finished(act)) return;
    m_finishChildAct.push_back(act);
    if (m_finishChildAct.size() >= m_childAct.size()) Finish();
}

void ActParallel::Stop() {
    Act::Stop();
    for (const auto& child : m_childAct) {
        if (!child || Finished(child.get())) continue;
        child->Stop();
        // Recording the child bypasses the count check above, so stopping reports no finish.
        m_finishChildAct.push_back(child.get());
    }
    m_playing = false;
}

void ActParallel::Finish() {
    Act::Finish();
    m_playing = false;
}

void ActParallel::Release() {
    ReleaseSelf();
    std::vector<std::shared_ptr<Act>> children;
    children.swap(m_childAct);
    for (const auto& child : children) {
        if (child) child->Release();
    }
    // These are raw pointers, so they are dropped before the local list lets go of the children.
    m_finishChildAct.clear();
    m_playing = false;
}

}  // namespace zorbel
