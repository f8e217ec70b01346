// sorvik_test_service: the local stand-in for the store's web services, to run the game
// against by hand (see README). Prints the two links, then serves until killed.
//
//   sorvik_test_service [--force 1|2|-1] [--latest VERSION] [--tip TEXT] [--tip-file FILE]
//                       [--gift-code CODE] [--unreadable] [--slow SECONDS] [--drop]
// The signing key and the tag are those of ZORBEL_CHECK_UPDATE_KEY / ZORBEL_ACTIVITY_KEY_TAG.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/SorvikTestService.h"

int main(int argc, char** argv) {
    using zorbel::testing::ServiceAnswer;
    const char* key = std::getenv("ZORBEL_CHECK_UPDATE_KEY");
    const char* tag = std::getenv("ZORBEL_ACTIVITY_KEY_TAG");
    if (!key || !tag) {
        std::fprintf(stderr, "set ZORBEL_CHECK_UPDATE_KEY and ZORBEL_ACTIVITY_KEY_TAG first\n");
        return 2;
    }
    std::string force = "2", latest = "1.0.999", tip;
    zorbel::testing::SorvikTestService service(key, tag);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--force" && more) {
            force = argv[++i];
        } else if (a == "--latest" && more) {
            latest = argv[++i];
        } else if (a == "--tip" && more) {
            tip = argv[++i];
        } else if (a == "--tip-file" && more) {
            // A message longer than a command line takes.
            std::ifstream in(argv[++i], std::ios::binary);
            tip.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else if (a == "--gift-code" && more) {
            service.SetGiftCode(argv[++i]);
        } else if (a == "--unreadable") {
            service.SetUpdateAnswer(ServiceAnswer::Unreadable);
            service.SetGiftAnswer(ServiceAnswer::Unreadable);
        } else if (a == "--slow" && more) {
            service.SetUpdateAnswer(ServiceAnswer::Slow);
            service.SetGiftAnswer(ServiceAnswer::Slow);
            service.SetSlowSeconds(std::atof(argv[++i]));
        } else if (a == "--drop") {
            service.SetUpdateAnswer(ServiceAnswer::Dropped);
            service.SetGiftAnswer(ServiceAnswer::Dropped);
        } else {
            std::fprintf(stderr, "sorvik_test_service: unknown option '%s'\n", a.c_str());
            return 2;
        }
    }
    service.SetUpdateBody(zorbel::testing::SorvikTestService::UpdateBody(force, latest, tip));
    std::printf("ZORBEL_CHECK_UPDATE_URL=%s\nZORBEL_ACTIVITY_KEY_URL=%s\n",
                service.CheckUpdateUrl().c_str(), service.ActivityKeyUrl().c_str());
    std::fflush(stdout);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    int sig = 0;
    sigwait(&set, &sig);
    return 0;
}
