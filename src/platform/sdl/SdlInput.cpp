/*
 * Routes SDL events, and the taps and drags made by Tap and Drag, to the overlays or to the scene.
 * PointerDown decides who owns a press and records it in captured_ or worldPress_; PointerMove and
 * PointerUp follow that record until the release clears it. Positions stay in renderer pixels with
 * y down, as overlays get them, and are flipped by ScreenPoint only on the way to the scene's
 * dispatcher. Pause and focus are kept as two separate states, each broadcast only when it
 * changes.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/PointerDispatcher.h"
#include "platform/engine/World.h"
#include "platform/sdl/ScreenOverlay.h"

namespace zorbel {

engine::KeyCode GameKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_F12:
            return engine::KeyCode::F12;
        case SDLK_s:
            return engine::KeyCode::S;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::KeyCode::Escape;
        case SDLK_SPACE:
            return engine::KeyCode::Space;
        case SDLK_UP:
            return engine::KeyCode::Up;
        case SDLK_DOWN:
            return engine::KeyCode::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::KeyCode::Enter;
        case SDLK_1:
        case SDLK_KP_1:
            return engine::KeyCode::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return engine::KeyCode::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return engine::KeyCode::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return engine::KeyCode::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return engine::KeyCode::Digit5;
        case SDLK_6:
        case SDLK_KP_6:
            return engine::KeyCode::Digit6;
        default:
            return engine::KeyCode::None;
    }
}

// Null is ignored, and so is an overlay already in the list, which would otherwise be offered the
// same press twice. Adding it again does not move it to the top.
void SdlInput::AddOverlay(ScreenOverlay* overlay) {
    if (!overlay || std::find(overlays_.begin(), overlays_.end(), overlay) != overlays_.end()) {
        return;
    }
    overlays_.push_back(overlay);
}

void SdlInput::RemoveOverlay(ScreenOverlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
    // Without this the next move or release would still call the removed overlay. The press then
    // has no owner, and its release reaches nobody.
    if (captured_ == overlay) captured_ = nullptr;
}

bool SdlInput::AnyOverlayShowing() const {
    return std::any_of(overlays_.begin(), overlays_.end(),
                       [](const ScreenOverlay* o) { return o->IsShowing(); });
}

// With a screen height of 800, a point 100 pixels below the top becomes y = 700.
engine::Vector2 SdlInput::ScreenPoint(float x, float y) const {
    return {x, static_cast<float>(world_.screenHeight()) - y};
}

void SdlInput::PointerDown(float x, float y) {
    // A press that arrives while another is held first ends the old one at its last position, so
    // whoever took that one still gets its release.
    if (down_) PointerUp(last_.x, last_.y);
    last_ = {x, y};
    down_ = true;
    // Runs from the last added to the first. The index is unsigned, so it is tested before it is
    // decremented; an empty list ends the loop at once.
    for (size_t i = overlays_.size(); i-- > 0;) {
        ScreenOverlay* o = overlays_[i];
        if (o->IsShowing() && o->HandlePointer(x, y, true)) {
            captured_ = o;
            return;
        }
    }
    worldPress_ = true;
    world_.pointerDispatcher().PointerDown(ScreenPoint(x, y));
}

void SdlInput::PointerMove(float x, float y) {
    // Recorded even when the scene does not get the move, because Wheel and a forced release in
    // PointerDown use this position.
    last_ = {x, y};
    if (captured_) {
        captured_->HandlePointer(x, y, true);
        return;
    }
    // A press the scene already holds keeps its moves even if an overlay appears halfway through;
    // only moves without such a press are held back.
    if (!worldPress_ && AnyOverlayShowing()) return;
    world_.pointerDispatcher().PointerMove(ScreenPoint(x, y));
}

void SdlInput::PointerUp(float x, float y) {
    // A release without a press is dropped, for instance the second of two in a row.
    if (!down_) return;
    last_ = {x, y};
    down_ = false;
    if (ScreenOverlay* o = captured_) {
        // Cleared before the call, so that an overlay which removes itself or starts a new press
        // while handling the release finds no old capture, and nothing overwrites the new one
        // afterwards.
        captured_ = nullptr;
        o->HandlePointer(x, y, false);
        return;
    }
    if (!worldPress_) return;
    worldPress_ = false;
    world_.pointerDispatcher().PointerUp(ScreenPoint(x, y));
}

// Takes no position of its own: the scene scrolls whatever lies under the last recorded pointer
// position.
void SdlInput::Wheel(float dx, float dy) {
    if (AnyOverlayShowing()) return;
    world_.pointerDispatcher().Scroll(ScreenPoint(last_.x, last_.y), {dx, dy});
}

void SdlInput::Tap(float x, float y) {
    PointerDown(x, y);
    PointerUp(x, y);
}

void SdlInput::Drag(float fromX, float fromY, float toX, float toY) {
    PointerDown(fromX, fromY);
    const float length = std::hypot(toX - fromX, toY - fromY);
    // Rounding up keeps each move within kDragStep: from (0, 0) to (30, 40) the length is 50, 50 /
    // 8 is 6.25, so 7 moves of about 7.1 pixels. At least one step is made, which also keeps the
    // division below from being by zero when both points are the same.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kDragStep)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PointerMove(fromX + (toX - fromX) * t, fromY + (toY - fromY) * t);
    }
    PointerUp(toX, toY);
}

void SdlInput::SetPaused(bool paused) {
    // Several events can report the same change, such as a window both minimised and hidden; the
    // scene hears of it once.
    if (paused == paused_) return;
    paused_ = paused;
    world_.BroadcastPause(paused);
}

void SdlInput::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    world_.BroadcastFocus(focused);
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; their mouse copies are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // Mouse events come in window coordinates; with a scale of 2, x = 100 becomes
                // pixel 200.
                PointerDown(e.button.x * scale_.x, e.button.y * scale_.y);
            } else {
                PointerUp(e.button.x * scale_.x, e.button.y * scale_.y);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            PointerMove(e.motion.x * scale_.x, e.motion.y * scale_.y);
            return true;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports its steps with the opposite sign, so they are negated to
            // give Wheel one convention: y = 1 becomes -1.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Wheel(static_cast<float>(e.wheel.x) * flip, static_cast<float>(e.wheel.y) * flip);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger at a time: the first one down.
            const float x = e.tfinger.x * static_cast<float>(output_.x);
            // Touch positions are fractions, so 0.5 on an output 800 high is pixel 400. Until
            // SetOutputSize is called the size is zero and every touch lands at (0, 0).
            const float y = e.tfinger.y * static_cast<float>(output_.y);
            if (e.type == SDL_FINGERDOWN) {
                // Further fingers are reported as handled but move nothing; their ids never match
                // finger_ while the first is down.
                if (fingerDown_) return true;
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                PointerDown(x, y);
            } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERMOTION) {
                    PointerMove(x, y);
                } else {
                    // A second finger still resting on the screen does not take over now: its
                    // moves are ignored until some finger goes down anew.
                    fingerDown_ = false;
                    PointerUp(x, y);
                }
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocused(true);
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocused(false);
                    return true;
                // A browser tab hidden is a window that is neither minimised nor blurred.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    return true;
                default:
                    return false;
            }
        case SDL_KEYDOWN: {
            const engine::KeyCode key = GameKey(e.key.keysym.sym);
            // Comes before the overlay check, so a key the game does not read is reported as
            // unhandled even while an overlay shows.
            if (key == engine::KeyCode::None) return false;
            // Held arrows move on through the list; every other key acts once per press.
            const bool moves = key == engine::KeyCode::Up || key == engine::KeyCode::Down;
            if (e.key.repeat && !moves) return true;
            // An advert over the scene takes no keys, as it lets no touch through.
            if (AnyOverlayShowing() && key != engine::KeyCode::F12) return true;
            world_.PressKey(key);
            return true;
        }
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            return true;
        // Handled without resuming: the pause lasts until the app has really reached the
        // foreground, in the next case.
        case SDL_APP_WILLENTERFOREGROUND:
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return true;
        default:
            return false;
    }
}

}  // namespace zorbel
