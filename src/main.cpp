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
#include "platform/sdl/Gallery.h"
#include "platform/sdl/MainLoop.h"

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

    SystemClock clock(o.clockOffsetSeconds);
    SystemRandom random;
    Platform::SetClock(&clock);
    Platform::SetRandom(&random);
    if (!o.script.empty())
        LogInfo("scripts need the game scenes; '" + o.script.string() + "' not run");

    MainLoopOptions options;
    options.headless = o.headless;
    options.frames = o.frames;
    options.screenshot = o.screenshot;
    options.title = config->GetString("title", "Zorbel");
    int status = 1;
    {
        std::unique_ptr<MainLoop> loop =
            o.gallery ? std::make_unique<Gallery>(options) : std::make_unique<MainLoop>(options);
        if (loop->Start()) {
            Platform::SetDevice(&loop->Device());
            status = loop->Run();
            Platform::SetDevice(nullptr);
        }
    }
    Platform::SetClock(nullptr);
    Platform::SetRandom(nullptr);
    CloseLogFile();
    return status;
}
