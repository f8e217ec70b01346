// zorbel-balance: plays the game's own economy for days of simulated play in seconds, under
// a named player policy, and prints when each milestone comes. See docs/DEVELOPING.md.
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "Policy.h"
#include "Report.h"
#include "platform/Log.h"

namespace {

// The defaults and limits named here are written out again in Options and in the tests in main;
// change them together.
constexpr const char* kUsage =
    "usage: zorbel-balance [--policy greedy|idle[:MINUTES]|ads|away[:MINUTES]]... [--days N]\n"
    "                      [--step SECONDS] [--out DIR] [--no-charts]\n"
    "  --policy  the player (several side by side; greedy by default): greedy buys what pays\n"
    "            back soonest, idle looks in every MINUTES (10), ads takes every video,\n"
    "            away plays MINUTES (60) a day and is offline the rest\n"
    "  --days    days of play to simulate (7; up to 365)\n"
    "  --step    the game's frame time in seconds (1/30)\n"
    "  --out     folder for the tables, CSV files and charts (the current folder)\n"
    "  --no-charts  no PNG charts (gnuplot draws them)\n";

// An empty policy list is not an error: main puts one default policy in it after reading the
// arguments.
struct Options {
    std::vector<zorbel::balance::Policy> policies;
    double days = 7;
    float step = 1.0f / 30.0f;
    std::string out = ".";
    bool charts = true;
};

// The whole text must be one finite number: "7" passes, while "7d", an empty text and "inf" are
// refused. The caller must not use the value after a false.
bool ReadNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// One line on stderr and status 2 for anything it cannot read.
int Refuse(const std::string& why) {
    std::cerr << "zorbel-balance: " << why << " (--help lists the options)\n";
    return 2;
}

}  // namespace

// Returns 0 on success or after the help, 2 for arguments it cannot read and 1 when a folder, file
// or chart fails. Arguments are read from left to right, so a bad one before --help is refused
// first.
int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value it takes, so the loop does not read that value as an option. It
        // fails when the option is the last argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--no-charts") {
            options.charts = false;
        } else if (arg == "--policy") {
            if (!value(v)) return Refuse("--policy needs a policy");
            auto policy = zorbel::balance::Policy::Parse(v);
            if (!policy) return Refuse("unknown policy '" + v + "'");
            options.policies.push_back(*policy);
        } else if (arg == "--days") {
            double days = 0;
            // The order matters: v is filled before ReadNumber reads it, and the range is tested
            // only on a number that was read.
            if (!value(v) || !ReadNumber(v, days) || days <= 0 || days > 365) {
                return Refuse("--days needs a number of days above 0, up to 365");
            }
            options.days = days;
        } else if (arg == "--step") {
            double step = 0;
            if (!value(v) || !ReadNumber(v, step) || step < 0.001 || step > 1.0) {
                return Refuse("--step needs a frame time from 0.001 to 1 second");
            }
            options.step = static_cast<float>(step);
        } else if (arg == "--out") {
            if (!value(v) || v.empty()) return Refuse("--out needs a folder");
            options.out = v;
        } else {
            return Refuse("unknown option '" + arg + "'");
        }
    }
    if (options.policies.empty()) options.policies.push_back({});
    // Makes only the last folder of the path, so its parent must exist. A name that is already
    // there is accepted, which lets a run be repeated into the same folder.
    if (mkdir(options.out.c_str(), 0755) != 0 && errno != EEXIST) {
        std::cerr << "zorbel-balance: cannot make the folder " << options.out << ": "
                  << std::strerror(errno) << '\n';
        return 1;
    }
    // The game's own log lines (a farm built, a step waiting) are not the table's.
    zorbel::SetLogToStderr(false);

    std::vector<std::string> names;
    std::vector<zorbel::balance::RunResult> results;
    // Room for every run is taken at once, so finished results are not moved as the list grows.
    results.reserve(options.policies.size());
    for (const auto& policy : options.policies) {
        zorbel::balance::RunOptions run;
        run.policy = policy;
        // A day is 86400 seconds, so the default 7 days give 604800.
        run.seconds = options.days * 86400.0;
        run.frameSeconds = options.step;
        const auto& result = results.emplace_back(zorbel::balance::Run(run));
        const std::string name = policy.Name();
        std::cout << zorbel::balance::MilestoneTable(name, result) << '\n';
        std::string error;
        // The table is already printed, so a failed write loses only files; it also ends the
        // program before the remaining policies run.
        if (!zorbel::balance::WriteRun(options.out, name, result, error)) {
            std::cerr << "zorbel-balance: " << error << '\n';
            return 1;
        }
        names.push_back(name);
    }
    if (options.charts) {
        std::string error;
        std::vector<const zorbel::balance::RunResult*> runs;
        // The pointers are taken after the last run, when results no longer grows, and stand in
        // the same order as names.
        for (const auto& result : results) runs.push_back(&result);
        if (!zorbel::balance::DrawCharts(options.out, names, runs, error)) {
            std::cerr << "zorbel-balance: " << error << '\n';
            return 1;
        }
        std::cout << "charts: " << options.out << "/output.png, coins.png, output-day1.png\n";
    }
    return 0;
}
