/*
 * Configures and starts the tweeners that leaf acts put on UI elements. Playing an act adds a
 * tweener, lets the subclass's Assign write its end points, then passes it to Start, whose finish
 * listener ends the act.
 */
#include "ui/UIAct.h"

#include "platform/Log.h"

namespace zorbel {

void UIAct::Start(engine::Tweener& tweener, float duration) {
    tweener.ease = easeType;
    tweener.loopStyle = loopStyle;
    tweener.duration = duration;
    // Weak, so the listener does not keep the act alive. The act must be owned by a shared_ptr, or
    // Finish is not reached.
    std::weak_ptr<Act> self = weak_from_this();
    tweener.onFinished.AddListener([self] {
        if (auto act = self.lock()) act->Finish();
    });
    tweener.ResetToBeginning();
    tweener.PlayForward();
}

void UIAct::Disable(engine::Tweener* tweener) {
    if (tweener) tweener->SetEnabled(false);
}

void UIAct::Remove(engine::Tweener* tweener) {
    if (tweener) tweener->Destroy();
}

template <class Tween, class Value>
void UIActOf<Tween, Value>::LogMissingElement() {
    LogError("行为的UI元素不存在，无法播放");
}

// LogMissingElement is defined in this source file, so a new Tween and Value pair needs its own
// line here to link.
template class UIActOf<engine::TweenColor, engine::Color>;
template class UIActOf<engine::TweenPosition, engine::Vector3>;
template class UIActOf<engine::TweenScale, float>;

void UIActColor::Assign(engine::TweenColor& tween) const {
    tween.from = m_start;
    tween.to = m_end;
}

void UIActPosition::Assign(engine::TweenPosition& tween) const {
    tween.from = m_start;
    tween.to = m_end;
}

void UIActScale::Assign(engine::TweenScale& tween) const {
    tween.from = {m_start, m_start, m_start};
    tween.to = {m_end, m_end, m_end};
}

}  // namespace zorbel
