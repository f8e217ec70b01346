/*
 * Keeps notices in a queue behind a mutex and lets the passed time alone move it on. Show appends
 * at the back; Current starts, ages and removes the front one as a side effect of being asked;
 * Draw asks Current once and paints the copy it gets, so the lock is not held while drawing. No
 * timer runs: a notice starts only when somebody asks.
 */
#include "platform/sdl/Toasts.h"

#include <algorithm>

#include "platform/sdl/Drawing.h"
#include "platform/sdl/TextRenderer.h"

namespace zorbel {

void Toasts::Show(std::string text) {
    std::lock_guard lock(mutex_);
    // A start of -1 means not shown yet. With kMaxWaiting at 8 the queue holds at most 9, so a
    // tenth notice pushes out index 1.
    items_.push_back({std::move(text), -1});
    // The notice on screen stays; the oldest waiting one is dropped when too many wait.
    while (items_.size() > kMaxWaiting + 1) items_.erase(items_.begin() + 1);
}

bool Toasts::Empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

std::optional<Toasts::Visible> Toasts::Current(double now) {
    std::lock_guard lock(mutex_);
    while (!items_.empty()) {
        Item& item = items_.front();
        if (item.start < 0) item.start = now;
        const double age = now - item.start;
        if (age < kShowSeconds) return Visible{item.text, 1.0f};
        // Opacity falls in a straight line: at age 2.25 it is 1 - 0.25 / 0.5 = 0.5.
        if (age < kShowSeconds + kFadeSeconds) {
            return Visible{item.text,
                           static_cast<float>(1.0 - (age - kShowSeconds) / kFadeSeconds)};
        }
        // Done: the next one starts now.
        items_.pop_front();
    }
    return std::nullopt;
}

void Toasts::Draw(SDL_Renderer* renderer, double now) {
    const std::optional<Visible> v = Current(now);
    if (!v || !renderer) return;
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // A window 720 high gives text size 20 and padding 10; 12 is the floor for small windows.
    const int size = std::max(12, h / 36);
    const int pad = size / 2;

    TextImage image;
    TextBlock block = TextBlock::Plain(v->text, size, {255, 255, 255, 255}, 0, TextAlign::Center);
    if (text_ && !v->text.empty()) {
        // Long notices wrap to most of the window's width.
        const int maxWidth = w * 8 / 10;
        image = text_->Get(block);
        // The first, unwrapped layout is kept if it fits, so the box hugs short notices.
        if (image.width > maxWidth) {
            block.wrapWidth = maxWidth;
            image = text_->Get(block);
        }
    }
    const float boxW = static_cast<float>(std::max(image.width, size) + 2 * pad);
    const float boxH = static_cast<float>(std::max(image.height, size) + 2 * pad);
    const SDL_FRect box{(w - boxW) / 2, h * 0.85f - boxH, boxW, boxH};
    const Uint8 alpha = static_cast<Uint8>(200 * v->opacity);
    Drawing::FillRoundedRect(renderer, box, boxH / 2.5f, {40, 40, 40, alpha});
    if (image.texture) {
        const SDL_FRect inner{box.x + pad, box.y + pad, box.w - 2 * pad, box.h - 2 * pad};
        text_->Draw(block, inner, TextVerticalAlign::Middle, v->opacity);
    }
}

}  // namespace zorbel
