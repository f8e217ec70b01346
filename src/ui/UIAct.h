#pragma once
// Leaf acts: each tweens one property of one UI element from a start to an end value
// over a duration, with a tweener component it adds to the element's object at each
// Play. The act finishes when its tweener does.
#include "platform/engine/Ease.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Tweener.h"
#include "ui/Act.h"

namespace zorbel {

class UIAct : public Act {
public:
    void SetEaseType(engine::Ease ease) { easeType = ease; }
    void SetLoopStyle(engine::LoopStyle style) { loopStyle = style; }

    engine::Ease easeType = engine::Ease::None;
    engine::LoopStyle loopStyle = engine::LoopStyle::Once;

protected:
    // Gives `tweener` the act's curve, loop style and duration, binds its finish to this
    // act and plays it forward.
    void Start(engine::Tweener& tweener, float duration);
    // Stop and Release of the kept tweener.
    static void Disable(engine::Tweener* tweener);
    static void Remove(engine::Tweener* tweener);
};

template <class Tween, class Value>
class UIActOf : public UIAct {
public:
    UIActOf(engine::GameObject* element, Value start, Value end, float duration)
        : m_element(element), m_start(start), m_end(end), m_duration(duration) {}

    void Play() override {
        Act::Play();
        engine::GameObject* element = m_element.Get();
        if (!element) {
            LogMissingElement();
            return;
        }
        m_tween = element->AddComponent<Tween>();
        Assign(*m_tween.Get());
        Start(*m_tween.Get(), m_duration);
    }
    void Stop() override {
        Disable(m_tween.Get());
        Act::Stop();
    }
    void Release() override {
        Act::Release();
        Remove(m_tween.Get());
        m_tween = nullptr;
        m_element = nullptr;
    }

    engine::GameObject* Element() const { return m_element.Get(); }
    Tween* Tweener() const { return m_tween.Get(); }
    float Duration() const { return m_duration; }

protected:
    virtual void Assign(Tween& tween) const = 0;
    static void LogMissingElement();

    engine::Ref<engine::GameObject> m_element;
    Value m_start;
    Value m_end;
    float m_duration;
    engine::Ref<Tween> m_tween;
};

// The element's colour (its Image or Text).
class UIActColor : public UIActOf<engine::TweenColor, engine::Color> {
public:
    using UIActOf::UIActOf;

protected:
    void Assign(engine::TweenColor& tween) const override;
};

// The element's position, in its parent's space.
class UIActPosition : public UIActOf<engine::TweenPosition, engine::Vector3> {
public:
    using UIActOf::UIActOf;

protected:
    void Assign(engine::TweenPosition& tween) const override;
};

// The element's scale, the same factor on all three axes.
class UIActScale : public UIActOf<engine::TweenScale, float> {
public:
    using UIActOf::UIActOf;

protected:
    void Assign(engine::TweenScale& tween) const override;
};

}  // namespace zorbel
