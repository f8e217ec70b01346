/*
 * Builds short scale and particle effects out of tweens on the world of the object passed in. Pop
 * and CardIn animate the scale of an existing object, while Burst creates child objects under a
 * layer, each with a tween that moves, spins, shrinks and fades it and then destroys it. Without a
 * world nothing is animated. Each entry point also asks ReducedMotion, which cuts the effect down
 * or drops it.
 */
#include "ui/Flourish.h"

#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"
#include "ui/ReducedMotion.h"

namespace zorbel::Flourish {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kGlowSize = 90;

// The confetti's colours: the game's palette.
constexpr engine::Color kConfettiColors[] = {
    engine::Color::FromHex(0xF6C945), engine::Color::FromHex(0x74B94A),
    engine::Color::FromHex(0x4FA3E0), engine::Color::FromHex(0xD9543F),
    engine::Color::FromHex(0xFFFFFF), engine::Color::FromHex(0xF29BC2)};

// The launch values of one piece, fixed for its whole flight. The tween keeps a copy and works out
// each position from the elapsed time, so frame rate does not change the path.
struct Piece {
    engine::Vector3 start;
    engine::Vector3 velocity;  // layout units per second
    float spin = 0;            // degrees per second
    float size = 0;
    engine::Color color;
};

// Where a piece is `t` seconds into its flight: thrown out, then falling.
engine::Vector3 Flight(const Piece& p, float t) {
    // A piece launched with a vertical velocity of 320 is, after 0.9 seconds, at 288 - 364.5 =
    // 76.5 units below its start.
    constexpr float kGravity = -900;
    return {p.start.x + p.velocity.x * t, p.start.y + p.velocity.y * t + kGravity * t * t / 2,
            p.start.z};
}

// The burst with less motion: one sparkle that shows where the moment was and fades out
// where it stands.
void Glow(engine::GameObject& layer, engine::Vector3 at, bool sparkles) {
    // Not null here: Burst, the only caller, has already checked it.
    engine::World* world = layer.world();
    engine::GameObject* object = layer.CreateUIChild(kPieceName);
    object->rectTransform()->sizeDelta = {kGlowSize, kGlowSize};
    object->SetPosition(at);
    auto* image = object->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->sprite = world->resources().LoadPicture(kSparklePicture);
    // With confetti the single sparkle takes the first palette colour instead of white.
    image->color = sparkles ? engine::Color::White() : kConfettiColors[0];
    // The layer may be destroyed before the fade ends, so the callbacks hold Refs and check them.
    engine::Ref<engine::GameObject> ref(object);
    engine::Ref<engine::Image> picture(image);
    // The value runs from 0 to kFadeSeconds in just that time and linearly, so t is the elapsed
    // seconds and alpha goes evenly from 1 to 0.
    world->tweens()
        .Value(object, 0.0f, ReducedMotion::kFadeSeconds, ReducedMotion::kFadeSeconds,
               [picture](float t) {
                   if (engine::Image* img = picture.Get()) {
                       img->color.a = 1.0f - t / ReducedMotion::kFadeSeconds;
                   }
               })
        ->SetEase(engine::Ease::Linear)
        .OnComplete([ref] {
            if (engine::GameObject* o = ref.Get()) o->Destroy();
        });
}

}  // namespace

void Pop(engine::GameObject& target) {
    engine::World* world = target.world();
    if (!world) return;
    // With less motion the moment is told by the burst's fade alone.
    if (ReducedMotion::On()) return;
    const engine::Vector3 rest = target.localScale();
    engine::Ref<engine::GameObject> ref(&target);
    engine::Tweens* tweens = &world->tweens();
    // A pop that arrives during another starts from the resting scale again.
    tweens->Kill(&target);
    // Two halves of 0.15 seconds, the second started by the completion of the first: a scale of 1
    // goes to 1.1 and back to 1.
    tweens->Scale(&target, rest * kPopScale, kPopSeconds / 2)
        ->SetEase(engine::Ease::OutQuad)
        .OnComplete([tweens, ref, rest] {
            if (engine::GameObject* o = ref.Get()) {
                tweens->Scale(o, rest, kPopSeconds / 2)->SetEase(engine::Ease::InOutQuad);
            }
        });
}

void CardIn(engine::GameObject& card) {
    engine::World* world = card.world();
    if (!world) return;
    // Done before either branch sets the scale, so that an earlier tween on the card does not go
    // on writing over it.
    world->tweens().Kill(&card);
    // With less motion the card is simply there.
    if (ReducedMotion::On()) {
        card.SetLocalScale({1, 1, 1});
        return;
    }
    card.SetLocalScale(engine::Vector3{1, 1, 1} * kCardInScale);
    world->tweens()
        .Scale(&card, engine::Vector3{1, 1, 1}, kCardInSeconds)
        ->SetEase(engine::Ease::OutBack);
}

void Burst(engine::GameObject& layer, engine::Vector3 at, BurstKind kind) {
    engine::World* world = layer.world();
    if (!world) {
        LogError("a burst was asked outside a scene; nothing is shown");
        return;
    }
    const bool sparkles = kind == BurstKind::Sparkles;
    if (ReducedMotion::On()) {
        Glow(layer, at, sparkles);
        return;
    }
    const int count = sparkles ? kSparkles : kConfetti;
    // Loaded once and shared by the pieces of the burst. Confetti leaves it empty and shows as
    // coloured rectangles without a sprite.
    std::optional<engine::Picture> sparkle;
    if (sparkles) sparkle = world->resources().LoadPicture(kSparklePicture);
    for (int i = 0; i < count; ++i) {
        // Evenly around, a little irregular, mostly upwards.
        const float angle = (static_cast<float>(i) + 0.37f * static_cast<float>(i % 3)) /
                            static_cast<float>(count) * 2 * kPi;
        // Four speeds in turn, 260 to 440 for sparkles and 380 to 560 for confetti, so the pieces
        // do not spread as one even ring.
        const float speed = (sparkles ? 260.0f : 380.0f) + 60.0f * static_cast<float>(i % 4);
        Piece p;
        p.start = at;
        // The added 320 lifts the whole burst. For sparkle 1 of 10 the angle is 1.37 / 10 of a
        // turn, about 49 degrees, and the speed 320, which gives about 209 across and 514 up.
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed * 0.8f + 320.0f, 0};
        // Odd and even pieces turn opposite ways.
        p.spin = (i % 2 ? 1.0f : -1.0f) * (sparkles ? 180.0f : 540.0f);
        p.size = sparkles ? 30.0f + 8.0f * static_cast<float>(i % 3) : 14.0f;
        p.color = sparkles ? engine::Color::White()
                           : kConfettiColors[static_cast<size_t>(i) % std::size(kConfettiColors)];

        engine::GameObject* object = layer.CreateUIChild(kPieceName);
        engine::RectTransform* rect = object->rectTransform();
        rect->sizeDelta =
            sparkles ? engine::Vector2{p.size, p.size} : engine::Vector2{p.size, p.size * 0.55f};
        object->SetPosition(at);
        auto* image = object->AddComponent<engine::Image>();
        // Pieces fly over live controls, so they must not catch the pointer.
        image->raycastTarget = false;
        image->color = p.color;
        if (sparkles) image->sprite = sparkle;

        engine::Ref<engine::GameObject> ref(object);
        engine::Ref<engine::Image> picture(image);
        // Linear from 0 to kBurstSeconds over the same time, so t is seconds, as Flight and spin
        // expect.
        world->tweens()
            .Value(object, 0.0f, kBurstSeconds, kBurstSeconds,
                   [ref, picture, p](float t) {
                       engine::GameObject* o = ref.Get();
                       if (!o) return;
                       o->SetPosition(Flight(p, t));
                       o->SetLocalEulerAngles({0, 0, p.spin * t});
                       const float left = 1.0f - t / kBurstSeconds;
                       // Shrinks from full size to 0.4 as left goes from 1 to 0.
                       o->SetLocalScale(engine::Vector3{1, 1, 1} * (0.4f + 0.6f * left));
                       if (engine::Image* img = picture.Get()) {
                           // Opaque until left drops to 0.4, at 0.54 seconds, and then fades to
                           // nothing.
                           img->color.a = p.color.a * std::min(1.0f, left * 2.5f);
                       }
                   })
            ->SetEase(engine::Ease::Linear)
            .OnComplete([ref] {
                if (engine::GameObject* o = ref.Get()) o->Destroy();
            });
    }
}

}  // namespace zorbel::Flourish
