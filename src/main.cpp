// Zorbel: command line, start-up and main loop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/SavedStateFile.h"
#include "app/StoreNotices.h"
#include "platform/AdvertSdk.h"
#include "platform/AndroidCompanion.h"
#include "platform/CommandLine.h"
#include "platform/Config.h"
#include "platform/DesktopCompanion.h"
#include "platform/DeviceClock.h"
#include "platform/HttpClient.h"
#include "platform/InstanceLock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/SavedStateTransfer.h"
#include "platform/Script.h"
#include "platform/SecondStart.h"
#include "platform/SqliteStore.h"
#include "platform/Version.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/World.h"
#include "platform/fcm/DesktopFcmSdk.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#include "platform/web/FetchHttpClient.h"
#include "platform/web/PageSavedStateTransfer.h"
#else
#include "platform/http/LazyHttpClient.h"
#endif
#include "platform/sdl/GameLoop.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/SdlDevice.h"
#include "scenes/AppShell.h"
#include "scenes/BootScene.h"
#include "scenes/Scenes.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZORBEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZORBEL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef ZORBEL_ADDRESS_SANITIZER
// The graphics and window libraries of a real window keep allocations until the process
// ends; they are not ours to free, and a report of them at every exit would hide the
// leaks that are ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX\nleak:libGL.so\nleak:libEGL\nleak:mesa\nleak:_dri.so\nleak:libLLVM\n"
           "leak:libX11\nleak:libxcb\nleak:libdbus\nleak:libfontconfig\nleak:libSDL2\n";
}
#endif

namespace {

// A start that finds its data folder in use: the player is told in their language, and
// nothing of the folder is touched. A window of its own when the game would have shown one.
// A start of the game first asks the game running there to bring its window forward.
int TellInUse(const zorbel::CommandLineOptions& o, const std::filesystem::path& storeFile,
              const std::string& title, bool gameRunsThere) {
    using namespace zorbel;
    const bool moving = !o.exportFile.empty() || !o.importFile.empty();
    if (gameRunsThere && !moving) AskRunningGameForward(o.dataDir);
    SdlDevice device(nullptr, true);
    Platform::SetDevice(&device);
    const std::string text = StoreInUseText(storeFile);
    Platform::SetDevice(nullptr);
    LogProgramError("zorbel: " + text);
    if (!o.headless && !moving) ShowMessageBox(title, text);
    CloseLogFile();
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorbel;
#ifndef __EMSCRIPTEN__
    // A file-size limit makes writes fail as a full disk does, which the store survives
    // with nothing lost, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const CommandLineResult cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.exitCode) {
        if (*cl.exitCode == 0 && cl.options.help) {
            std::fputs(UsageText().c_str(), stdout);
        } else if (*cl.exitCode == 0) {
            std::printf("zorbel %.*s\n", static_cast<int>(GameVersion().size()),
                        GameVersion().data());
        } else {
            std::fprintf(stderr, "%s\n", cl.error.c_str());
        }
        return *cl.exitCode;
    }
    const CommandLineOptions& o = cl.options;
    const std::filesystem::path storeFile = o.dataDir / "zorbel.db";

    // Before anything of the folder is opened: a second run on it goes no further.
    const InstanceLock folderLock(o.dataDir / "zorbel.lock");
    if (folderLock.state() == InstanceLock::State::HeldElsewhere)
        return TellInUse(o, storeFile, "Zorbel", true);

    const auto logFile = o.dataDir / "zorbel.log";
#ifdef __EMSCRIPTEN__
    // The browser's storage takes the log whole with every sync of the saved state.
    const LogFileLimit logLimit{.keepAtMost = 64 * 1024};
#else
    // A megabyte, then one older copy beside it: the last runs' lines, never the disk.
    const LogFileLimit logLimit{.rotateAt = 1024 * 1024};
#endif
    if (!OpenLogFile(logFile, logLimit))
        LogProgramError("log file '" + logFile.string() + "' cannot be opened");
    if (folderLock.state() == InstanceLock::State::Unavailable) {
        LogInfo("no lock can be taken in data folder '" + o.dataDir.string() + "' (" +
                folderLock.error() + "); a second game on it is found by its store alone");
    }

    std::string error;
    const auto config =
        Config::Load(o.configFile.empty() ? Config::DefaultFile() : o.configFile, error);
    if (!config) {
        LogProgramError(error);
        return 2;
    }

    // A script with bad lines runs not at all: every bad line is reported first.
    std::optional<Script> script;
    if (!o.script.empty()) {
        script = LoadScript(o.script);
        if (!script->ok()) {
            for (const ScriptError& e : script->errors) LogProgramError(e.Message());
            CloseLogFile();
            return 1;
        }
    }

    const bool moving = !o.exportFile.empty() || !o.importFile.empty();
#ifdef __EMSCRIPTEN__
    // The browser's storage keeps the one file; copies of it there would only double it.
    const StoreBackups backups;
#else
    // Three copies beside the store: one at every start of the game, one every four hours of
    // play. An export or import makes none but still restores a damaged store.
    const StoreBackups backups{3, moving ? std::chrono::hours(0) : std::chrono::hours(4), !moving};
#endif
    SqliteStore store(storeFile, backups);
    // Another program holds the store: its words, not a fresh game over the progress.
    if (store.IsInUseElsewhere())
        return TellInUse(o, storeFile, config->GetString("title", "Zorbel"), false);
    SystemClock clock(o.clockOffsetSeconds);
    SystemRandom random;
    Platform::SetStore(&store);
    Platform::SetClock(&clock);
    Platform::SetRandom(&random);
    if (moving) {
        // The saved state goes out or comes in; the game does not start.
        const bool exporting = !o.exportFile.empty();
        std::string why;
        std::filesystem::path kept;
        const bool ok = exporting ? SavedStateFile::Export(store, o.exportFile, why)
                                  : SavedStateFile::Import(store, o.importFile, why, &kept);
        if (!ok) {
            LogProgramError(std::string("zorbel: ") + (exporting ? "export to '" : "import of '") +
                            (exporting ? o.exportFile : o.importFile).string() +
                            "' failed (the saved state is unchanged): " + why);
        } else if (exporting) {
            std::printf("zorbel: saved state written to '%s' (%zu values)\n", o.exportFile.c_str(),
                        store.AllValues().size());
        } else {
            std::printf(
                "zorbel: saved state replaced by '%s' (%zu values); the state it replaced is "
                "kept as '%s'\n",
                o.importFile.c_str(), store.AllValues().size(), kept.c_str());
        }
        Platform::SetStore(nullptr);
        Platform::SetClock(nullptr);
        Platform::SetRandom(nullptr);
        CloseLogFile();
        return ok ? 0 : 1;
    }
    if (o.clockOffsetSeconds != 0) {
        LogInfo("device clock shifted by " + std::to_string(o.clockOffsetSeconds) + " s");
    }
    // A second start on this folder asks for the window; heard while the game runs.
    std::unique_ptr<SecondStartListener> secondStarts;
    if (folderLock.state() == InstanceLock::State::Held)
        secondStarts = ListenForSecondStarts(o.dataDir);

    MainLoopOptions options;
    options.headless = o.headless;
    options.realtime = o.realtime;
    options.frames = o.frames;
    options.screenshot = o.screenshot;
    options.width = o.windowWidth;
    options.height = o.windowHeight;
    options.captureFolder = o.dataDir;
    options.title = config->GetString("title", "Zorbel");
    // The Android side of this build: the configured channel, clipboard sharing, store pages
    // in the browser.
    DesktopCompanion companion = DesktopCompanion::FromConfig(*config);
    SetAndroidCompanion(&companion);
    // The store's anti-addiction SDK, reporting its codes on the loop's clock. It outlives
    // the loop: the scene's component releases it when the scene goes.
    std::atomic<const GameLoop*> clockOf{nullptr};
    DesktopFcmSdk fcm(DesktopFcmSettings::FromConfig(*config), [&clockOf] {
        const GameLoop* loop = clockOf.load();
        return loop ? loop->Now() : 0.0;
    });
    SetAntiAddictionSdk(&fcm);
    int status = 1;
    {
        GameLoop loop(options);
        clockOf.store(&loop);
        // Adverts load and count down on the loop's clock, so headless runs take no real time.
        // The network goes before the scene: adverts it leaves behind deliver nothing more.
        LocalAdNetwork network(LocalAdSettings::FromConfig(*config),
                               [&loop] { return loop.Now(); });
        AdOverlay adOverlay(network);
        SetAdvertSdk(&network);
        // The store's web services: answers come back on the main loop.
        BootSettings boot = BootSettings::FromConfig(*config);
        boot.skipIntro = o.noIntro;
        boot.sharedStorageRoot = o.dataDir / "shared";
        auto postToLoop = [&loop](std::function<void()> fn) {
            loop.World().mainThreadQueue().Post(std::move(fn));
        };
#ifdef __EMSCRIPTEN__
        FetchHttpClient http(boot.services.timeoutSeconds, postToLoop);
        // Every row written reaches the browser's storage with the page's next sync.
        web::WatchStorage(store);
        // The settings' buttons that save to a file and load from one.
        PageSavedStateTransfer transfer;
        SetSavedStateTransfer(&transfer);
#else
        LazyHttpClient http({boot.services.connectTimeoutSeconds, boot.services.timeoutSeconds},
                            postToLoop);
#endif
        SetHttpClient(&http);
        // Headless runs step frames faster than real time; waiting for answers before each
        // frame keeps them exact (an answer arrives in the frame after its request).
        const bool waitForAnswers = o.headless && !o.realtime;
        if (loop.Start()) {
            Platform::SetDevice(&loop.Device());
            Platform::SetAudio(&loop.Audio());
            loop.AddOverlay(&adOverlay);
            // Every advert event and anti-addiction code due by the frame's time reaches the
            // game in that frame.
#ifdef __EMSCRIPTEN__
            (void)waitForAnswers;
            loop.SetBeforeStep([&network, &fcm] {
                network.WaitIdle();
                fcm.WaitIdle();
            });
#else
            loop.SetBeforeStep([&network, &fcm, &http, waitForAnswers, &secondStarts, &loop] {
                network.WaitIdle();
                fcm.WaitIdle();
                if (waitForAnswers) http.WaitIdle();
                if (secondStarts) secondStarts->Serve(loop.Video());
            });
#endif
            engine::World& world = loop.World();
            RegisterScenes(world);
            RegisterBootScene(world, std::move(boot));
            // The gallery shows widgets only; the game starts with the app shell.
            if (!o.gallery) BuildAppShell(world, *config);
            // The game starts with the boot scene: the intro, then the main scene.
            const std::string first = o.gallery ? "Gallery" : "Boot";
            if (world.HasScene(first)) {
                world.LoadScene(first);
            } else {
                LogError("no scene '" + first + "' is registered; the screen stays empty");
            }
            // Told on screen, in the player's language; the log has the reason, and what the
            // player read beside it.
            store.SetNoticeHandler([&loop](StoreNotice notice) {
                const std::string text = StoreNoticeText(notice);
                LogProgramInfo("the player is told: " + text);
                loop.Device().Toast(text);
            });
            if (script) loop.SetScript(std::move(*script));
            status = loop.Run();
            // Everything is saved by now: the sound device need not hold up the exit.
            loop.Audio().LeaveOpenAtExit();
            store.SetNoticeHandler(nullptr);
            loop.RemoveOverlay(&adOverlay);
        }
        // The loop (and with it the scene) goes before the services it used.
        SetHttpClient(nullptr);
        SetSavedStateTransfer(nullptr);
        SetAdvertSdk(nullptr);
        // The loop's clock goes with it.
        clockOf.store(nullptr);
    }
    SetAntiAddictionSdk(nullptr);
    SetAndroidCompanion(nullptr);
    Platform::SetAudio(nullptr);
    Platform::SetDevice(nullptr);
    Platform::SetStore(nullptr);
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
    CloseLogFile();
    return status;
}
