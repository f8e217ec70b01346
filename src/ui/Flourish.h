#pragma once
// Flourishes that celebrate a moment: a row that swells and settles, and a burst of
// sparkles or confetti thrown out from a point that spin, fall and fade within a second.
// Every piece is an object of its own under the given layer, removed when it has landed;
// several bursts can fly at once. Nothing here waits for them or is saved.
// With reduced motion a pop does nothing and a burst is one sparkle fading where it stands.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace zorbel::Flourish {

enum class BurstKind { Sparkles, Confetti };

inline constexpr float kPopScale = 1.1f;
inline constexpr float kPopSeconds = 0.3f;
inline constexpr float kBurstSeconds = 0.9f;
inline constexpr int kSparkles = 10;
inline constexpr int kConfetti = 18;
inline constexpr const char* kSparklePicture = "UI/Art/Common/sparkle";
inline constexpr float kCardInScale = 0.6f;
inline constexpr float kCardInSeconds = 0.25f;
// The name every burst piece carries (tests and scripts find them by it).
inline constexpr const char* kPieceName = "FlourishPiece";

// Swells `target` to kPopScale times its scale and back within kPopSeconds.
void Pop(engine::GameObject& target);
// Brings a card in: from kCardInScale of its size up to its own (1), a little past and
// back, within kCardInSeconds.
void CardIn(engine::GameObject& card);
// Throws a burst out from the world position `at`; the pieces live under `layer`.
void Burst(engine::GameObject& layer, engine::Vector3 at, BurstKind kind);

}  // namespace zorbel::Flourish
