#pragma once
// Turns SDL input and application events into engine calls: mouse and touch become
// pointer presses, moves and releases (drags scroll lists), the wheel scrolls; window focus
// and minimising, and the app going to the background, become pause and focus broadcasts.
// Overlays that show see the pointer first, the topmost (last added) first; a press one of
// them takes stays with it until the release, and while any shows the scene gets no moves
// or wheel turns, and no keys: the keys the game reads (GameKey) reach it as the frame's
// keys down.
#include <SDL.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

namespace zorbel::engine {
class World;
}

namespace zorbel {

class ScreenOverlay;

// The game's key for an SDL key (None for keys the game does not read). Escape and the
// Android back key are one key.
engine::KeyCode GameKey(SDL_Keycode key);

class SdlInput {
public:
    explicit SdlInput(engine::World& world) : world_(world) {}

    // Overlays are not owned; remove one before it goes away.
    void AddOverlay(ScreenOverlay* overlay);
    void RemoveOverlay(ScreenOverlay* overlay);
    const std::vector<ScreenOverlay*>& Overlays() const { return overlays_; }
    bool AnyOverlayShowing() const;

    // Renderer pixels per window coordinate (high-DPI windows) and the renderer's size
    // (touch positions come as fractions of it).
    void SetPixelScale(float x, float y) { scale_ = {x, y}; }
    engine::Vector2 PixelScale() const { return scale_; }
    void SetOutputSize(int width, int height) { output_ = {width, height}; }

    // Handles the event when it is one of the above; false for every other event.
    bool Handle(const SDL_Event& event);

    // The pointer at renderer pixels (origin top-left, y down).
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    // Wheel steps at the last pointer position; y > 0 is away from the user.
    void Wheel(float dx, float dy);
    // Down and up at one place.
    void Tap(float x, float y);
    // Down at the first point, moves of at most kDragStep pixels along the line, up at the
    // second: a finger sliding across the screen.
    static constexpr float kDragStep = 8;
    void Drag(float fromX, float fromY, float toX, float toY);

    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    // Renderer pixels (origin top-left, y down) to the event system's screen points (origin
    // lower-left, y up); each canvas maps those with its own scale.
    engine::Vector2 ScreenPoint(float x, float y) const;

private:
    engine::World& world_;
    std::vector<ScreenOverlay*> overlays_;
    ScreenOverlay* captured_ = nullptr;  // overlay that took the press
    bool down_ = false;
    bool worldPress_ = false;  // the scene took the press
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    engine::Vector2 last_;  // last pointer position, pixels
    engine::Vector2 scale_{1, 1};
    SDL_Point output_{0, 0};
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace zorbel
