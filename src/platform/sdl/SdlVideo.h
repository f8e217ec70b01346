#pragma once
// The window and its renderer. Headless runs use SDL's offscreen video driver with the
// software renderer, so they need no display and work the same in CI. A window gets the
// accelerated renderer, except where OpenGL is itself drawn on the processor (Mesa's
// llvmpipe or softpipe on a machine without a GPU): the software renderer costs far less
// there. SDL_RENDER_DRIVER, when set, chooses instead.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RaisableWindow.h"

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

// Whether the OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the
// processor.
bool IsSoftwareOpenGl(std::string_view glRenderer);

class SdlVideo : public RaisableWindow {
public:
    SdlVideo() = default;
    ~SdlVideo() override;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Opens the window and renderer. When no display can be opened, falls back to headless
    // (logged). False, with the reason logged, only when nothing can be opened at all.
    bool Open(const VideoOptions& options);
    void Close();

    // RaisableWindow: restored when minimised, then brought to the front.
    bool Raise() override;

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

    // The renderer draws into the window's own picture, which stays as it was between
    // frames (the software renderer): a frame may redraw only what changed, and Present
    // sends only that to the screen.
    bool DrawsInPlace() const { return inPlace_; }

    void Clear(SDL_Color color);
    // Shows the frame. `areas`: the parts that were drawn again, the rest being as shown
    // before (only where DrawsInPlace); those alone go to the screen (in the browser, one
    // rectangle around them). Null: the whole frame.
    void Present(const std::vector<SDL_Rect>* areas = nullptr);
    // Writes the current render target as PNG; call after drawing and before Present.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    bool OpenWith(const VideoOptions& options, bool headless);
    // The renderer of a real window (see the top of this file).
    SDL_Renderer* CreateWindowRenderer();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool headless_ = false;
    bool inPlace_ = false;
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
