#pragma once
// The game's main loop: owns the engine world and steps it once a frame (with the pacer's
// frame time; a fixed 1/30 s when headless), keeps the world's screen size that of the
// renderer, routes input to overlays and the scene, and draws the scene, then the overlays,
// then the notices. An automation script, when given, runs once a frame after the step.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Script.h"
#include "platform/fcm/DesktopFcmSdk.h"
#include "platform/sdl/KeptPicture.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/WindowLoop.h"

namespace zorbel::engine {
class World;
}

namespace zorbel {

class ScreenOverlay;

class GameLoop : public WindowLoop, private ScriptHost {
public:
    explicit GameLoop(WindowLoopOptions options);
    ~GameLoop() override;

    // Opens everything WindowLoop does, then the scene renderer (with the glyph metrics of
    // clickable texts) and the screen size.
    bool Start() override;

    engine::World& World() { return *world_; }
    SdlInput& Input() { return *input_; }
    // Null before Start().
    SceneRenderer* Renderer() { return renderer_.get(); }

    // Overlays are drawn in the order added, above the scene and below the notices. They are
    // not owned; remove one before it goes away.
    void AddOverlay(ScreenOverlay* overlay) { input_->AddOverlay(overlay); }
    void RemoveOverlay(ScreenOverlay* overlay) { input_->RemoveOverlay(overlay); }

    // Runs once a frame, after the loop's clock has moved and before the world steps: outside
    // services catch up with the clock there (the local advert network delivers what is due).
    void SetBeforeStep(std::function<void()> hook) { beforeStep_ = std::move(hook); }

    // Runs `script` from the first frame on. The program ends when it ends: status 0 when it
    // ran to the end or quit, 1 when a command failed or the frame limit came first. When
    // the game itself asks to quit first, the run ends with status 0 and the rest is left.
    void SetScript(Script script);
    const ScriptRunner* Runner() const { return script_.get(); }

protected:
    void HandleEvent(const SDL_Event& event) override;
    void Update(double frameSeconds) override;
    // A frame that would look the same as the last one drawn (scene unchanged, no overlay
    // or notice showing) is left out: the window keeps its picture. Otherwise only what
    // changed is drawn again: in place on the software renderer, into the kept picture on
    // the others.
    bool NeedsDrawing() override;
    void Draw() override;
    void FrameDrawn() override;
    const std::vector<SDL_Rect>* RedrawnAreas() const override {
        return partial_ && inPlace_ && renderer_ ? renderer_->ChangedAreas() : nullptr;
    }
    void Finish() override;

private:
    // ScriptHost
    engine::World& ScriptWorld() override { return *world_; }
    void RequestScreenshot(const std::filesystem::path& file) override { pendingShot_ = file; }
    bool ShiftClock(int64_t seconds, std::string& why) override;
    bool OverlayShowing() const override { return input_->AnyOverlayShowing(); }
    void Tap(float x, float y) override { input_->Tap(x, y); }
    void Drag(float fromX, float fromY, float toX, float toY) override {
        input_->Drag(fromX, fromY, toX, toY);
    }
    void Wheel(float x, float y, float steps) override {
        input_->PointerMove(x, y);
        input_->Wheel(0, steps);
    }
    bool ResizeWindow(int width, int height, std::string& why) override;
    void PostPointerTap(float x, float y) override;
    void PostPointerDrag(float fromX, float fromY, float toX, float toY) override;
    void PressKey(std::string_view name) override;
    bool ReportAntiAddictionCode(int32_t code, const std::string& message,
                                 std::string& why) override {
        return DesktopFcmSdk::InjectIntoInstalled(code, message, why);
    }

    // F11: the window fills the screen, or leaves it.
    void ToggleFullScreen();
    void SyncScreen();
    // Queues a mouse event of the left button at renderer pixels, as the window system would.
    void PostMouse(Uint32 type, float x, float y, bool held);
    void EndScript();

    std::unique_ptr<engine::World> world_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<ScriptRunner> script_;
    std::optional<std::filesystem::path> pendingShot_;
    // A screenshot the game asked for (ScreenShot), written like the script's.
    std::optional<std::filesystem::path> pendingCapture_;
    std::function<void()> beforeStep_;
    // Where the renderer's window picture is gone after every frame: the scene drawn there.
    std::unique_ptr<KeptPicture> picture_;
    bool scriptEnded_ = false;
    bool quitSent_ = false;
    bool inPlace_ = false;    // drawing goes into the picture on screen (software)
    bool partial_ = false;    // this frame redraws only the changed areas of the scene
    bool drawScene_ = false;  // this frame draws the scene (else only what lies over it)
    bool forceDraw_ = true;
    bool overlaysDrawn_ = false;
    SDL_Point lastPostedMouse_{0, 0};
};

}  // namespace zorbel
