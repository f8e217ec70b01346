/*
 * Runs a group's children in list order, with m_curIndex marking the current one. Each child's
 * finish report advances the index and schedules the next child, until the index reaches the count
 * and the group finishes.
 */
#include "ui/ActSerial.h"

#include <algorithm>

namespace zorbel {

void ActSerial::Play() {
    if (m_playing) return;
    m_finish = false;
    m_release = false;
    // Set before NextChild, because an empty list finishes inside that call; setting it afterwards
    // would leave the group marked as playing.
    m_playing = true;
    m_curIndex = 0;
    NextChild();
}

void ActSerial::NextChild() {
    const int count = static_cast<int>(m_childAct.size());
    if (m_curIndex >= 0 && m_curIndex < count && m_childAct[static_cast<size_t>(m_curIndex)]) {
        m_childAct[static_cast<size_t>(m_curIndex)]->BeginPlay();
    }
    if (m_curIndex >= count) Finish();
}

void ActSerial::OnChildActFinishCallBack(Act* /*act*/) {
    ++m_curIndex;
    NextChild();
}

void ActSerial::Stop() {
    Act::Stop();
    for (size_t i = static_cast<size_t>(std::max(0, m_curIndex)); i < m_childAct.size(); ++i) {
        if (m_childAct[i]) m_childAct[i]->Stop();
    }
    m_curIndex = static_cast<int>(m_childAct.size());
    m_playing = false;
}

void ActSerial::Finish() {
    // The callback runs inside this call, so during it the group still counts as playing and
    // refuses changes to its children.
    Act::Finish();
    m_playing = false;
}

void ActSerial::Release() {
    ReleaseSelf();
    m_playing = false;
    // The children go first out of the list: a child's release cannot reach back into it.
    std::vector<std::shared_ptr<Act>> children;
    children.swap(m_childAct);
    for (const auto& child : children) {
        if (child) child->Release();
    }
}

}  // namespace zorbel
