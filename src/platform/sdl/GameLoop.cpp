#include "platform/sdl/GameLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/ViewCapture.h"
#include "platform/engine/World.h"
#include "platform/sdl/ScreenOverlay.h"

namespace zorbel {
namespace {
// What shows where no screen draws.
constexpr SDL_Color kBackground{189, 230, 168, 255};
}  // namespace

GameLoop::GameLoop(WindowLoopOptions options)
    : WindowLoop(std::move(options)),
      world_(std::make_unique<engine::World>()),
      input_(std::make_unique<SdlInput>(*world_)) {}

GameLoop::~GameLoop() {
    if (renderer_) SetViewRenderer(nullptr);
    // The scene goes first: its components may still reach the renderer's services.
    script_.reset();
    world_.reset();
    renderer_.reset();
    input_.reset();
}

bool GameLoop::Start() {
    if (!WindowLoop::Start()) return false;
    renderer_ = std::make_unique<SceneRenderer>(Video().Renderer(), Text(), Textures());
    renderer_->InstallLayoutHook();
    // Pictures of the screen on demand (Util::GetCamViewTex), over the loop's background.
    SetViewRenderer([this](int width, int height) {
        return renderer_->RenderView(*world_, width, height, kBackground);
    });
    // A frame that is not presented leaves the last one on screen on every renderer (the
    // swap is what replaces it); exposes and resizes force a redraw. The software renderer
    // draws into the window's own picture, which stays as it was between frames: a frame
    // may then redraw only the part that changed. The others draw the scene into a picture
    // kept for it, which goes to the window whole.
    inPlace_ = Video().DrawsInPlace() && !Options().keepPicture;
    if (!inPlace_) picture_ = std::make_unique<KeptPicture>(Video().Renderer());
    SyncScreen();
    return true;
}

void GameLoop::SetScript(Script script) {
    script_ = std::make_unique<ScriptRunner>(std::move(script), static_cast<ScriptHost&>(*this));
    scriptEnded_ = false;
}

void GameLoop::SyncScreen() {
    const SDL_Point out = Video().Size();
    if (out.x <= 0 || out.y <= 0) return;
    if (out.x != world_->screenWidth() || out.y != world_->screenHeight()) {
        world_->SetScreenSize(out.x, out.y);
    }
    int w = 0;
    int h = 0;
    if (Video().Window()) SDL_GetWindowSize(Video().Window(), &w, &h);
    input_->SetPixelScale(w > 0 ? static_cast<float>(out.x) / w : 1.0f,
                          h > 0 ? static_cast<float>(out.y) / h : 1.0f);
    input_->SetOutputSize(out.x, out.y);
}

void GameLoop::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_APP_TERMINATING) {
        Quit(0);
        return;
    }
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
        event.type == SDL_RENDER_DEVICE_RESET) {
        forceDraw_ = true;  // uncovered, resized, restored: the picture may be gone
    }
    if (picture_ &&
        (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)) {
        picture_->Lose();
    }
    // A press that comes in the same frame as a resize lands on the new layout.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SyncScreen();
    }
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) ToggleFullScreen();
        return;
    }
    input_->Handle(event);
}

void GameLoop::ToggleFullScreen() {
    SDL_Window* window = Video().Window();
    if (!window) {
        LogInfo("F11: there is no window to show full screen");
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        LogError(std::string("F11: the window cannot change to full screen: ") + SDL_GetError());
        return;
    }
    forceDraw_ = true;
    LogInfo(full ? "window left full screen" : "window shown full screen");
}

void GameLoop::PressKey(std::string_view name) {
    // Through the same path as the keyboard's own presses.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    const SDL_Keycode key = name == "space"    ? SDLK_SPACE
                            : name == "up"     ? SDLK_UP
                            : name == "down"   ? SDLK_DOWN
                            : name == "enter"  ? SDLK_RETURN
                            : name == "escape" ? SDLK_ESCAPE
                            : name == "f11"    ? SDLK_F11
                            : name == "f12"    ? SDLK_F12
                            : name.size() == 1 ? static_cast<SDL_Keycode>(name[0])
                                               : SDLK_UNKNOWN;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    HandleEvent(event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    HandleEvent(event);
}

void GameLoop::Update(double frameSeconds) {
    SyncScreen();
    if (beforeStep_) beforeStep_();
    world_->Step(static_cast<float>(frameSeconds));
    if (auto capture = world_->TakeScreenCaptureRequest()) {
        pendingCapture_ = capture->is_relative() && !Options().captureFolder.empty()
                              ? Options().captureFolder / *capture
                              : *capture;
    }
    if (script_ && !scriptEnded_ && script_->Advance() != ScriptRunner::State::Running) {
        EndScript();
    }
    if (world_->quitRequested()) {
        // The game may end the run itself (a refused entry): the rest of the script is left.
        if (script_ && !scriptEnded_) {
            scriptEnded_ = true;
            LogProgramInfo("script: the game ended the run at line " +
                           std::to_string(script_->currentLine()));
        }
        Quit(0);
    }
}

bool GameLoop::NeedsDrawing() {
    const bool changed = renderer_ && renderer_->Prepare(*world_);
    const bool overlays = input_->AnyOverlayShowing();
    // Overlays and notices lie over the scene, this frame or the last one.
    const bool over = !Notices().Empty() || overlays || overlaysDrawn_;
    // The run's last picture is read from the window: where the window's picture does not
    // last, that frame is drawn.
    const bool shot = pendingShot_ || pendingCapture_ || (!inPlace_ && CapturesThisFrame());
    overlaysDrawn_ = overlays;
    const bool force = forceDraw_;
    forceDraw_ = false;
    if (picture_) {
        // What lies over the scene is drawn over the kept picture, never into it.
        drawScene_ = changed || force;
        partial_ = !force && renderer_ && renderer_->ChangedAreas();
        return drawScene_ || over || shot;
    }
    const bool whole = force || over;
    drawScene_ = true;
    // Only the changed part is redrawn when nothing else is on screen or has just gone.
    partial_ = inPlace_ && !whole && renderer_ && renderer_->ChangedAreas();
    return !inPlace_ || changed || whole || shot;
}

void GameLoop::Draw() {
    bool fresh = false;
    if (picture_ && !picture_->Begin(fresh)) {
        picture_.reset();  // logged; every frame is drawn whole from now on
        fresh = true;
    }
    if (partial_ && !fresh) {
        if (drawScene_) renderer_->ExecuteIn(*renderer_->ChangedAreas(), kBackground);
    } else if (drawScene_ || fresh) {
        Video().Clear(kBackground);
        if (renderer_) renderer_->Execute();
    }
    if (picture_) picture_->End();
    for (ScreenOverlay* overlay : input_->Overlays()) {
        if (overlay->IsShowing()) overlay->Draw(Video().Renderer(), Text(), Textures(), Now());
    }
}

void GameLoop::FrameDrawn() {
    if (pendingCapture_) {
        const std::filesystem::path file = *pendingCapture_;
        pendingCapture_.reset();
        if (Video().SaveScreenshot(file)) LogInfo("screenshot written: " + file.string());
    }
    if (!pendingShot_) return;
    const std::filesystem::path file = *pendingShot_;
    pendingShot_.reset();
    if (Video().SaveScreenshot(file)) {
        LogInfo("script: screenshot written: " + file.string());
    } else if (script_ && !scriptEnded_) {
        script_->Fail("screenshot '" + file.string() + "' not written");
        EndScript();
    }
}

void GameLoop::EndScript() {
    scriptEnded_ = true;
    if (script_->state() == ScriptRunner::State::Failed) {
        LogProgramError(script_->failure());
        Quit(1);
    } else {
        LogProgramInfo("script finished");
        Quit(0);
    }
}

void GameLoop::Finish() {
    if (script_ && !scriptEnded_) {
        script_->Fail("the run ended before this line had finished");
        EndScript();
    }
    if (!quitSent_) {
        quitSent_ = true;
        world_->BroadcastQuit();
    }
}

bool GameLoop::ResizeWindow(int width, int height, std::string& why) {
    SDL_Window* window = Video().Window();
    if (!window) {
        why = "there is no window";
        return false;
    }
    SDL_SetWindowSize(window, width, height);
    // The renderer follows the window once SDL has seen the change.
    SDL_PumpEvents();
    forceDraw_ = true;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != width || h != height) {
        why = "the window is " + std::to_string(w) + "x" + std::to_string(h);
        return false;
    }
    LogInfo("window resized to " + std::to_string(width) + "x" + std::to_string(height));
    return true;
}

void GameLoop::PostMouse(Uint32 type, float x, float y, bool held) {
    // Mouse events carry window coordinates: renderer pixels over the window's pixel scale.
    const engine::Vector2 scale = input_->PixelScale();
    const int wx = static_cast<int>(std::lround(x / (scale.x > 0 ? scale.x : 1.0f)));
    const int wy = static_cast<int>(std::lround(y / (scale.y > 0 ? scale.y : 1.0f)));
    SDL_Event e{};
    e.type = type;
    const Uint32 window = Video().Window() ? SDL_GetWindowID(Video().Window()) : 0;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        e.motion.x = wx;
        e.motion.y = wy;
        e.motion.xrel = wx - lastPostedMouse_.x;
        e.motion.yrel = wy - lastPostedMouse_.y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = wx;
        e.button.y = wy;
    }
    lastPostedMouse_ = {wx, wy};
    if (SDL_PushEvent(&e) < 0) LogError(std::string("pointer event not queued: ") + SDL_GetError());
}

void GameLoop::PostPointerTap(float x, float y) {
    PostMouse(SDL_MOUSEMOTION, x, y, false);
    PostMouse(SDL_MOUSEBUTTONDOWN, x, y, true);
    PostMouse(SDL_MOUSEBUTTONUP, x, y, false);
}

void GameLoop::PostPointerDrag(float fromX, float fromY, float toX, float toY) {
    PostMouse(SDL_MOUSEMOTION, fromX, fromY, false);
    PostMouse(SDL_MOUSEBUTTONDOWN, fromX, fromY, true);
    // Small steps, as a hand slides.
    const float length = std::hypot(toX - fromX, toY - fromY);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / SdlInput::kDragStep)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        PostMouse(SDL_MOUSEMOTION, fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, true);
    }
    PostMouse(SDL_MOUSEBUTTONUP, toX, toY, false);
}

bool GameLoop::ShiftClock(int64_t seconds, std::string& why) {
    auto* clock = Platform::HasClock() ? dynamic_cast<SystemClock*>(&Platform::Clock()) : nullptr;
    if (!clock) {
        why = "the device clock is not the system clock";
        return false;
    }
    if (!clock->Shift(seconds)) {
        why = "it would be shifted by more than " +
              std::to_string(SystemClock::kMaxOffsetSeconds / (365 * 86400)) + " years";
        return false;
    }
    return true;
}

}  // namespace zorbel
