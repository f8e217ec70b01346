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

using namespace zorbel;

// A file-size limit makes writes fail as a full disk does, which the store survives with
// nothing lost, instead of ending the program.
void SurviveFileSizeLimit() {
#ifndef __EMSCRIPTEN__
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// --help, --version or a bad command line: the answer, and the status to end with.
int AnswerCommandLine(const CommandLineResult& cl) {
    if (*cl.exitCode == 0 && cl.options.help) {
        std::fputs(UsageText().c_str(), stdout);
    } else if (*cl.exitCode == 0) {
        std::printf("zorbel %.*s\n", static_cast<int>(GameVersion().size()), GameVersion().data());
    } else {
        std::fprintf(stderr, "%s\n", cl.error.c_str());
    }
    return *cl.exitCode;
}

bool MovesSavedState(const CommandLineOptions& o) {
    return !o.exportFile.empty() || !o.importFile.empty();
}

// A start that finds its data folder in use: the player is told in their language, and
// nothing of the folder is touched. A window of its own when the game would have shown one.
// A start of the game first asks the game running there to bring its window forward.
int TellInUse(const CommandLineOptions& o, const std::filesystem::path& storeFile,
              const std::string& title, bool gameRunsThere) {
    if (gameRunsThere && !MovesSavedState(o)) AskRunningGameForward(o.dataDir);
    SdlDevice device(nullptr, true);
    Platform::SetDevice(&device);
    const std::string text = StoreInUseText(storeFile);
    Platform::SetDevice(nullptr);
    LogProgramError("zorbel: " + text);
    if (!o.headless && !MovesSavedState(o)) ShowMessageBox(title, text);
    CloseLogFile();
    return 1;
}

void OpenLog(const CommandLineOptions& o, const InstanceLock& folderLock) {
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
}

// A script with bad lines runs not at all: every bad line is reported first. False then.
bool LoadCheckedScript(const std::filesystem::path& file, std::optional<Script>& script) {
    if (file.empty()) return true;
    script = LoadScript(file);
    if (script->ok()) return true;
    for (const ScriptError& e : script->errors) LogProgramError(e.Message());
    return false;
}

StoreBackups BackupsFor([[maybe_unused]] bool moving) {
#ifdef __EMSCRIPTEN__
    // The browser's storage keeps the one file; copies of it there would only double it.
    return StoreBackups{};
#else
    // Three copies beside the store: one at every start of the game, one every four hours of
    // play. An export or import makes none but still restores a damaged store.
    return StoreBackups{3, moving ? std::chrono::hours(0) : std::chrono::hours(4), !moving};
#endif
}

// The saved state goes out or comes in; the game does not start. The exit status.
int MoveSavedState(const CommandLineOptions& o, SqliteStore& store) {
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
    return ok ? 0 : 1;
}

WindowLoopOptions WindowOptionsFor(const CommandLineOptions& o, const Config& config) {
    WindowLoopOptions options;
    options.headless = o.headless;
    options.realtime = o.realtime;
    options.frames = o.frames;
    options.screenshot = o.screenshot;
    options.width = o.windowWidth;
    options.height = o.windowHeight;
    options.captureFolder = o.dataDir;
    options.title = config.GetString("title", "Zorbel");
    return options;
}

#ifdef __EMSCRIPTEN__
using GameHttpClient = FetchHttpClient;
#else
using GameHttpClient = LazyHttpClient;
#endif

// Every advert event and anti-addiction code due by the frame's time reaches the game in
// that frame. Headless runs step frames faster than real time; waiting for answers before
// each frame keeps them exact (an answer arrives in the frame after its request). A second
// start's request for the window is heard once a frame too.
void DeliverDueEventsEachFrame(GameLoop& loop, LocalAdNetwork& network, DesktopFcmSdk& fcm,
                               [[maybe_unused]] GameHttpClient& http,
                               [[maybe_unused]] bool waitForAnswers,
                               [[maybe_unused]] SecondStartListener* secondStarts) {
#ifdef __EMSCRIPTEN__
    loop.SetBeforeStep([&network, &fcm] {
        network.WaitIdle();
        fcm.WaitIdle();
    });
#else
    loop.SetBeforeStep([&network, &fcm, &http, waitForAnswers, secondStarts, &loop] {
        network.WaitIdle();
        fcm.WaitIdle();
        if (waitForAnswers) http.WaitIdle();
        if (secondStarts) secondStarts->Serve(loop.Video());
    });
#endif
}

// The game starts with the boot scene (the intro, then the main scene) under the app shell;
// the gallery shows widgets only.
void LoadFirstScene(engine::World& world, BootSettings boot, const Config& config, bool gallery) {
    RegisterScenes(world);
    RegisterBootScene(world, std::move(boot));
    if (!gallery) BuildAppShell(world, config);
    const std::string first = gallery ? "Gallery" : "Boot";
    if (world.HasScene(first)) {
        world.LoadScene(first);
    } else {
        LogError("no scene '" + first + "' is registered; the screen stays empty");
    }
}

// Told on screen, in the player's language; the log has the reason, and what the player
// read beside it.
void TellStoreNoticesOnScreen(SqliteStore& store, GameLoop& loop) {
    store.SetNoticeHandler([&loop](StoreNotice notice) {
        const std::string text = StoreNoticeText(notice);
        LogProgramInfo("the player is told: " + text);
        loop.Device().Toast(text);
    });
}

// The started loop, from the first scene to the quit. The exit status.
int Play(GameLoop& loop, const CommandLineOptions& o, const Config& config, SqliteStore& store,
         BootSettings boot, std::optional<Script> script, AdOverlay& adOverlay) {
    Platform::SetDevice(&loop.Device());
    Platform::SetAudio(&loop.Audio());
    loop.AddOverlay(&adOverlay);
    LoadFirstScene(loop.World(), std::move(boot), config, o.gallery);
    TellStoreNoticesOnScreen(store, loop);
    if (script) loop.SetScript(std::move(*script));
    const int status = loop.Run();
    // Everything is saved by now: the sound device need not hold up the exit.
    loop.Audio().LeaveOpenAtExit();
    store.SetNoticeHandler(nullptr);
    loop.RemoveOverlay(&adOverlay);
    return status;
}

// The loop with the outside services the scene uses; they go after the loop (and with it
// the scene) that used them. The exit status.
int RunLoop(const CommandLineOptions& o, const Config& config, SqliteStore& store,
            std::optional<Script> script, DesktopFcmSdk& fcm, std::atomic<const GameLoop*>& clockOf,
            SecondStartListener* secondStarts) {
    int status = 1;
    {
        GameLoop loop(WindowOptionsFor(o, config));
        clockOf.store(&loop);
        // Adverts load and count down on the loop's clock, so headless runs take no real time.
        // The network goes before the scene: adverts it leaves behind deliver nothing more.
        LocalAdNetwork network(LocalAdSettings::FromConfig(config), [&loop] { return loop.Now(); });
        AdOverlay adOverlay(network);
        SetAdvertSdk(&network);
        // The store's web services: answers come back on the main loop.
        BootSettings boot = BootSettings::FromConfig(config);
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
        if (loop.Start()) {
            DeliverDueEventsEachFrame(loop, network, fcm, http, o.headless && !o.realtime,
                                      secondStarts);
            status = Play(loop, o, config, store, std::move(boot), std::move(script), adOverlay);
        }
        SetHttpClient(nullptr);
        SetSavedStateTransfer(nullptr);
        SetAdvertSdk(nullptr);
        // The loop's clock goes with it.
        clockOf.store(nullptr);
    }
    return status;
}

// The game itself, with the Android side of this build (the configured channel, clipboard
// sharing, store pages in the browser) and the store's anti-addiction SDK, which reports its
// codes on the loop's clock. The SDK outlives the loop: the scene's component releases it
// when the scene goes. The exit status.
int RunGame(const CommandLineOptions& o, const Config& config, SqliteStore& store,
            std::optional<Script> script, const InstanceLock& folderLock) {
    if (o.clockOffsetSeconds != 0) {
        LogInfo("device clock shifted by " + std::to_string(o.clockOffsetSeconds) + " s");
    }
    DesktopCompanion companion = DesktopCompanion::FromConfig(config);
    SetAndroidCompanion(&companion);
    std::atomic<const GameLoop*> clockOf{nullptr};
    DesktopFcmSdk fcm(DesktopFcmSettings::FromConfig(config), [&clockOf] {
        const GameLoop* loop = clockOf.load();
        return loop ? loop->Now() : 0.0;
    });
    SetAntiAddictionSdk(&fcm);
    // Only the run that holds the folder's lock listens there: a socket found there is then
    // a killed run's, never a running game's.
    const std::unique_ptr<SecondStartListener> secondStarts =
        folderLock.state() == InstanceLock::State::Held ? ListenForSecondStarts(o.dataDir)
                                                        : nullptr;
    const int status =
        RunLoop(o, config, store, std::move(script), fcm, clockOf, secondStarts.get());
    SetAntiAddictionSdk(nullptr);
    SetAndroidCompanion(nullptr);
    return status;
}

void ReleasePlatform() {
    Platform::SetAudio(nullptr);
    Platform::SetDevice(nullptr);
    Platform::SetStore(nullptr);
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
    CloseLogFile();
}

}  // namespace

int main(int argc, char** argv) {
    SurviveFileSizeLimit();
    const CommandLineResult cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.exitCode) return AnswerCommandLine(cl);
    const CommandLineOptions& o = cl.options;
    const std::filesystem::path storeFile = o.dataDir / "zorbel.db";

    // Before anything of the folder is opened: a second run on it goes no further.
    const InstanceLock folderLock(o.dataDir / "zorbel.lock");
    if (folderLock.state() == InstanceLock::State::HeldElsewhere)
        return TellInUse(o, storeFile, "Zorbel", true);
    OpenLog(o, folderLock);

    std::string error;
    const auto config =
        Config::Load(o.configFile.empty() ? Config::DefaultFile() : o.configFile, error);
    if (!config) {
        LogProgramError(error);
        return 2;
    }
    std::optional<Script> script;
    if (!LoadCheckedScript(o.script, script)) {
        CloseLogFile();
        return 1;
    }

    SqliteStore store(storeFile, BackupsFor(MovesSavedState(o)));
    // Another program holds the store: its words, not a fresh game over the progress.
    if (store.IsInUseElsewhere())
        return TellInUse(o, storeFile, config->GetString("title", "Zorbel"), false);
    SystemClock clock(o.clockOffsetSeconds);
    SystemRandom random;
    Platform::SetStore(&store);
    Platform::SetClock(&clock);
    Platform::SetRandom(&random);
    const int status = MovesSavedState(o)
                           ? MoveSavedState(o, store)
                           : RunGame(o, *config, store, std::move(script), folderLock);
    ReleasePlatform();
    return status;
}
