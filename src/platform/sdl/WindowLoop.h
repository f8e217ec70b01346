#pragma once
// The program's window, sound and main loop at 30 frames a second. The game's renderer
// extends it through Update() and Draw(); everything it draws with is reachable here.
#include <SDL.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/FontProvider.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/Toasts.h"

namespace zorbel {

struct WindowLoopOptions {
    bool headless = false;
    std::optional<int> frames;         // stop after this many frames
    std::filesystem::path screenshot;  // PNG of the last frame
    std::string title = "Zorbel";
    int audioChannels = 10;
    // Headless runs keep 30 frames a second of real time too (idle-CPU measurements).
    bool realtime = false;
    // Window size in pixels; 0 x 0: the default (fitted to the display, or 450 x 800 headless).
    int width = 0;
    int height = 0;
    // Where the game's own screenshots go (relative file names); empty: the working folder.
    std::filesystem::path captureFolder;
    // Draws the scene into a kept picture even where the renderer draws in place (tests run
    // the accelerated renderers' way of drawing on the software one).
    bool keepPicture = false;
};

class WindowLoop {
public:
    static constexpr int kFramesPerSecond = 30;

    explicit WindowLoop(WindowLoopOptions options);
    virtual ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens video (headless when asked or when there is no display), the font and sound.
    // False only when no renderer at all could be made (logged).
    virtual bool Start();
    // Runs until quit or the frame limit. Runs keep 30 frames a second, except those asked
    // to be headless (and not realtime), which go as fast as they can with the same fixed
    // frame time. Returns the exit status: the highest asked for with Quit(), or 1 when the
    // asked-for screenshot could not be written.
    int Run();
    void RequestQuit() { quit_ = true; }
    // Ends the loop after this frame; the exit status is the highest one asked for.
    void Quit(int status);
    const WindowLoopOptions& Options() const { return options_; }

    SdlVideo& Video() { return video_; }
    TextRenderer& Text() { return *text_; }
    TextureCache& Textures() { return *textures_; }
    Toasts& Notices() { return *toasts_; }
    AudioDevice& Audio() { return audio_; }
    SdlDevice& Device() { return *device_; }
    int64_t FrameCount() const { return frames_; }
    // Frames that were drawn (the others looked the same as the one before).
    int64_t DrawnFrames() const { return drawnFrames_; }
    // Seconds since Start() on the loop's own clock (fixed steps when headless). Any thread
    // may read it (the local advert network times its loads with it).
    double Now() const { return now_.load(std::memory_order_relaxed); }

protected:
    // Every event of the frame except quit, which the loop handles itself.
    virtual void HandleEvent(const SDL_Event& event);
    virtual void Update(double frameSeconds);
    // Whether this frame is drawn and shown at all; a loop whose picture stays on screen
    // may leave out frames that would look the same. Asked after Update.
    virtual bool NeedsDrawing() { return true; }
    // Draws the frame below the toasts; by default a background and the title.
    virtual void Draw();
    // After the whole frame is drawn, toasts included, before it is shown: what is on the
    // renderer's target now is what the player sees.
    virtual void FrameDrawn() {}
    // After a drawn frame: the parts of the screen it drew again, or null when it drew all.
    virtual const std::vector<SDL_Rect>* RedrawnAreas() const { return nullptr; }
    // Once, when the loop ends for any reason, before Run returns.
    virtual void Finish() {}
    // This frame's picture is written as the run's screenshot: it must be drawn (on OpenGL
    // a frame left out shows nothing worth writing).
    bool CapturesThisFrame() const { return capturing_; }

private:
    void Frame(double frameSeconds);

    WindowLoopOptions options_;
    SdlVideo video_;
    std::unique_ptr<FontProvider> fonts_;
    std::unique_ptr<TextRenderer> text_;
    // With ZORBEL_RECORD_TEXTS naming a file, every text drawn is added to it once.
    void RecordDrawnTexts();
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Toasts> toasts_;
    std::unique_ptr<SdlDevice> device_;
    AudioDevice audio_;
    bool quit_ = false;
    int exitStatus_ = 0;
    int64_t frames_ = 0;
    int64_t drawnFrames_ = 0;
    bool drawn_ = false;
    bool capturing_ = false;
    std::atomic<double> now_{0};
};

}  // namespace zorbel
