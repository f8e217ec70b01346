#pragma once
// Short notices drawn over everything at the bottom centre, one after the other; each shows
// for a while and then fades out. Show() may be called from any thread.
#include <SDL.h>

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace zorbel {

class TextRenderer;

class Toasts {
public:
    static constexpr double kShowSeconds = 2.0;  // fully visible
    static constexpr double kFadeSeconds = 0.5;  // then fading out
    static constexpr size_t kMaxWaiting = 8;     // older waiting notices give way to newer

    explicit Toasts(TextRenderer* text = nullptr) : text_(text) {}

    void Show(std::string text);

    struct Visible {
        std::string text;
        float opacity = 1.0f;
    };
    // The notice on screen at `now` (seconds of any steady clock), if any. The first call
    // that sees a waiting notice starts its time.
    std::optional<Visible> Current(double now);
    void Draw(SDL_Renderer* renderer, double now);
    bool Empty() const;

private:
    struct Item {
        std::string text;
        double start = -1;
    };

    TextRenderer* text_;
    mutable std::mutex mutex_;
    std::deque<Item> items_;
};

}  // namespace zorbel
