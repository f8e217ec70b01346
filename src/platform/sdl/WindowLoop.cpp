#include "platform/sdl/WindowLoop.h"

#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_set>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/web/FrameScheduler.h"
#include "platform/web/PageWindow.h"
#endif

#include "platform/Log.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/sdl/Drawing.h"

namespace zorbel {

namespace {

// A hang-up (the terminal closed, the session ended) ends the game the way closing the
// window does, so it stores what a quit stores; SDL turns only SIGINT and SIGTERM into
// a quit event.
volatile std::sig_atomic_t gHangUp = 0;

void OnHangUp(int) {
    gHangUp = 1;
}

}  // namespace

WindowLoop::WindowLoop(WindowLoopOptions options)
    : options_(std::move(options)), audio_(options_.audioChannels) {}

WindowLoop::~WindowLoop() {
    // Textures belong to the renderer: free them before it goes.
    device_.reset();
    toasts_.reset();
    textures_.reset();
    text_.reset();
    fonts_.reset();
    audio_.Close();
    video_.Close();
    IMG_Quit();
}

void WindowLoop::RecordDrawnTexts() {
    const char* file = std::getenv("ZORBEL_RECORD_TEXTS");
    if (!file || !*file) return;
    auto out = std::make_shared<std::ofstream>(file, std::ios::app | std::ios::binary);
    if (!*out) {
        LogError(std::string("the drawn texts cannot be recorded in ") + file);
        return;
    }
    auto seen = std::make_shared<std::unordered_set<std::string>>();
    // One text a line, its line feeds written as \n.
    text_->RecordDrawnTexts([out, seen](const std::string& words) {
        if (words.empty() || !seen->insert(words).second) return;
        for (char c : words) {
            if (c == '\n') {
                *out << "\\n";
            } else {
                *out << c;
            }
        }
        *out << '\n' << std::flush;
    });
}

bool WindowLoop::Start() {
    VideoOptions video;
    video.headless = options_.headless;
    video.title = options_.title;
    video.width = options_.width;
    video.height = options_.height;
    if (!video_.Open(video)) return false;
    gHangUp = 0;
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
    IMG_Init(IMG_INIT_PNG);
    fonts_ = std::make_unique<FontProvider>();
    text_ = std::make_unique<TextRenderer>(video_.Renderer(), *fonts_);
    RecordDrawnTexts();
    textures_ = std::make_unique<TextureCache>(video_.Renderer());
    toasts_ = std::make_unique<Toasts>(text_.get());
    device_ = std::make_unique<SdlDevice>(toasts_.get(), video_.Headless());
    audio_.Open(video_.Headless());
    return true;
}

int WindowLoop::Run() {
    if (!video_.IsOpen()) return 1;
#ifdef __EMSCRIPTEN__
    // The browser calls the frames in step with its display (web/FrameScheduler); Run does not
    // return (the page's runtime keeps this loop, the program's state stays as it is).
    static double last = 0;
    last = emscripten_get_now();
    web::RunFrames(
        kFramesPerSecond,
        [](void* self) {
            auto* loop = static_cast<WindowLoop*>(self);
            const double now = emscripten_get_now();
            const double seconds = std::min((now - last) / 1000.0, 0.25);
            last = now;
            web::FollowPageSize(loop->video_.Window());
            loop->Frame(seconds);
            if (loop->drawn_) {
                loop->video_.Present(loop->RedrawnAreas());
                // The page's load-to-first-frame figure (read by its end-to-end test).
                if (loop->drawnFrames_ == 1) EM_ASM(Module.zorbelFirstFrameMs = performance.now());
            }
            loop->text_->EndFrame();
            loop->textures_->EndFrame();
            return !loop->quit_;
        },
        this);
    emscripten_exit_with_live_runtime();
#endif
    // Only runs asked to be headless go unpaced; a run that merely found no display keeps
    // the pace of a window.
    const bool paced = !options_.headless || options_.realtime;
    engine::VideoPlayer::AllowOpeningInBackground(paced);
    FramePacer pacer(kFramesPerSecond);
    bool shot = false;
    int status = 0;
    double frameSeconds = pacer.Period();
    while (!quit_) {
        capturing_ =
            !options_.screenshot.empty() && options_.frames && frames_ + 1 >= *options_.frames;
        Frame(frameSeconds);
        const bool last = options_.frames && frames_ >= *options_.frames;
        if (last && !options_.screenshot.empty()) {
            shot = true;
            if (!video_.SaveScreenshot(options_.screenshot)) status = 1;
        }
        if (drawn_) {
            video_.Present(RedrawnAreas());
            // A mark for start-up measurements (bench/startup.cpp waits for it).
            if (drawnFrames_ == 1) LogProgramInfo("first frame drawn");
        }
        text_->EndFrame();
        textures_->EndFrame();
        // A quit ends the run at once, not after another frame's wait.
        if (last || quit_) break;
        frameSeconds = paced ? std::min(pacer.Wait(), 0.25) : pacer.Period();
    }
    if (!shot && !options_.screenshot.empty()) {
        // Quit before the frame limit: the last frame is drawn once more to be captured.
        capturing_ = true;
        Frame(0);
        if (!video_.SaveScreenshot(options_.screenshot)) status = 1;
    }
    if (!options_.screenshot.empty()) {
        if (status == 0) {
            LogInfo("screenshot written: " + options_.screenshot.string());
        } else {
            LogProgramError("screenshot '" + options_.screenshot.string() + "' not written");
        }
    }
    Finish();
    return std::max(status, exitStatus_);
}

void WindowLoop::Quit(int status) {
    quit_ = true;
    exitStatus_ = std::max(exitStatus_, status);
}

void WindowLoop::Frame(double frameSeconds) {
    if (gHangUp) quit_ = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else {
            HandleEvent(event);
        }
    }
    now_.store(now_.load(std::memory_order_relaxed) + frameSeconds, std::memory_order_relaxed);
    Update(frameSeconds);
    drawn_ = NeedsDrawing();
    if (drawn_) {
        Draw();
        toasts_->Draw(video_.Renderer(), Now());
        FrameDrawn();
        ++drawnFrames_;
    }
    ++frames_;
}

void WindowLoop::HandleEvent(const SDL_Event&) {}

void WindowLoop::Update(double) {}

void WindowLoop::Draw() {
    video_.Clear({189, 230, 168, 255});  // meadow green
    const SDL_Point size = video_.Size();
    const int titleSize = std::max(16, size.y / 12);
    const TextBlock title =
        TextBlock::Plain(options_.title, titleSize, {46, 94, 38, 255}, 0, TextAlign::Center);
    const SDL_FRect box{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    text_->Draw(title, box, TextVerticalAlign::Middle);
}

}  // namespace zorbel
