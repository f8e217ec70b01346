#pragma once
// Easing curves: map linear progress 0..1 to eased progress (Back curves overshoot).
namespace zorbel::engine {

enum class Ease {
    None,  // no easing: same as Linear
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// The curve tweens use unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace zorbel::engine
