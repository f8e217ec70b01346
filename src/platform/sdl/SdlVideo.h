#pragma once
// The window and its renderer. Headless runs use SDL's offscreen video driver with the
// software renderer, so they need no display and work the same in CI.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace zorbel {

// The reference layout of the portrait UI.
inline constexpr int kReferenceWidth = 750;
inline constexpr int kReferenceHeight = 1334;
// Window size of headless runs (and of screenshots taken there).
inline constexpr int kHeadlessWidth = 450;
inline constexpr int kHeadlessHeight = 800;

struct VideoOptions {
    bool headless = false;
    std::string title = "Zorbel";
    int width = 0;  // 0: fit the reference layout to the display
    int height = 0;
};

// A portrait window of the reference shape that takes about 85% of the usable display height.
SDL_Point FitPortraitWindow(int usableWidth, int usableHeight);

class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Opens the window and renderer. When no display can be opened, falls back to headless
    // (logged). False, with the reason logged, only when nothing can be opened at all.
    bool Open(const VideoOptions& options);
    void Close();

    bool IsOpen() const { return renderer_ != nullptr; }
    bool Headless() const { return headless_; }
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    // Drawable size in pixels (the renderer's output).
    SDL_Point Size() const;
    bool IsPortrait() const {
        const SDL_Point s = Size();
        return s.y >= s.x;
    }

    void Clear(SDL_Color color);
    // Shows the frame. `area`: the part that was drawn again (the rest is as shown before);
    // the browser sends only that part to the page, a window shows the whole frame.
    void Present(const SDL_Rect* area = nullptr);
    // Writes the current render target as PNG; call after drawing and before Present.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    bool OpenWith(const VideoOptions& options, bool headless);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool headless_ = false;
    bool subsystem_ = false;
};

// Reads back the pixels of the renderer's current target (RGBA32). Null on failure (logged).
SDL_Surface* ReadPixels(SDL_Renderer* renderer);
bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file);

// Keeps the main loop at a steady frame rate. Times are in seconds of a monotonic clock.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 30) : period_(1.0 / framesPerSecond) {}

    double Period() const { return period_; }
    // Seconds to wait from `now` until the next frame is due; when the loop fell more than
    // a frame behind, the schedule restarts at `now` instead of racing to catch up.
    double Delay(double now);
    // Waits as Delay() says and returns the length of the frame that just ended.
    double Wait();

    static double Now();

private:
    double period_;
    double nextDue_ = -1.0;
    double lastFrame_ = -1.0;
};

}  // namespace zorbel
