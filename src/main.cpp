// Zorbel: command line, start-up and main loop.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Config.h"
#include "platform/DeviceClock.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/RandomSource.h"
#include "platform/Script.h"
#include "platform/SqliteStore.h"
#include "platform/engine/World.h"
#include "platform/sdl/GameLoop.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    using namespace zorbel;
    const CommandLineResult cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (cl.exitCode) {
        if (*cl.exitCode == 0) {
            std::fputs(UsageText().c_str(), stdout);
        } else {
            std::fprintf(stderr, "%s\n", cl.error.c_str());
        }
        return *cl.exitCode;
    }
    const CommandLineOptions& o = cl.options;

    const auto logFile = o.dataDir / "zorbel.log";
    if (!OpenLogFile(logFile)) LogError("log file '" + logFile.string() + "' cannot be opened");

    std::string error;
    const auto config =
        Config::Load(o.configFile.empty() ? Config::DefaultFile() : o.configFile, error);
    if (!config) {
        LogError(error);
        return 2;
    }

    // A script with bad lines runs not at all: every bad line is reported first.
    std::optional<Script> script;
    if (!o.script.empty()) {
        script = LoadScript(o.script);
        if (!script->ok()) {
            for (const ScriptError& e : script->errors) LogError(e.Message());
            CloseLogFile();
            return 1;
        }
    }

    SqliteStore store(o.dataDir / "zorbel.db");
    SystemClock clock(o.clockOffsetSeconds);
    SystemRandom random;
    Platform::SetStore(&store);
    Platform::SetClock(&clock);
    Platform::SetRandom(&random);
    if (o.clockOffsetSeconds != 0) {
        LogInfo("device clock shifted by " + std::to_string(o.clockOffsetSeconds) + " s");
    }

    MainLoopOptions options;
    options.headless = o.headless;
    options.realtime = o.realtime;
    options.frames = o.frames;
    options.screenshot = o.screenshot;
    options.title = config->GetString("title", "Zorbel");
    int status = 1;
    {
        GameLoop loop(options);
        if (loop.Start()) {
            Platform::SetDevice(&loop.Device());
            Platform::SetAudio(&loop.Audio());
            engine::World& world = loop.World();
            RegisterScenes(world);
            const std::string first = o.gallery ? "Gallery" : "Main";
            if (world.HasScene(first)) {
                world.LoadScene(first);
            } else {
                LogError("no scene '" + first + "' is registered; the screen stays empty");
            }
            if (script) loop.SetScript(std::move(*script));
            status = loop.Run();
        }
        // The loop (and with it the scene) goes before the services it used.
    }
    Platform::SetAudio(nullptr);
    Platform::SetDevice(nullptr);
    Platform::SetStore(nullptr);
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
    CloseLogFile();
    return status;
}
