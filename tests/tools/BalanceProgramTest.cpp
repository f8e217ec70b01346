// The zorbel-balance program's command line: what a run leaves, and one line and status 2
// for every option it cannot read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace zorbel {
namespace {

const std::string kProgram = std::string(ZORBEL_BINARY_DIR) + "/tools/balance/zorbel-balance";

// The status stays -1 when there is no normal exit code to report.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that does not exist reads as an empty string, so a missing CSV shows up as a failed
// content check.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program through the shell and waits for it. The arguments are passed unquoted, so the
// shell splits them into words; a path inside them needs its own quotes. Each call overwrites both
// output files, so one folder serves many runs in turn.
Ran Balance(const testing::TempFolder& dir, const std::string& arguments) {
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    const std::string command =
        "'" + kProgram + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // std::system gives a wait status, from which WEXITSTATUS takes the exit code. The files are
    // read only now, when the program has finished writing them.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
}

TEST(BalanceProgramTest, ARunPrintsItsMilestonesAndWritesTheFilesOfEachPolicy) {
    testing::TempFolder dir;
    // 0.05 days are 4320 seconds, or 72 minutes. The policy given as idle:5 appears as idle-5 in
    // the output and in file names.
    const Ran run = Balance(dir, "--days 0.05 --no-charts --policy greedy --policy idle:5 --out '" +
                                     (dir / "out").string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("policy greedy:"), std::string::npos);
    EXPECT_NE(run.out.find("policy idle-5:"), std::string::npos);
    EXPECT_NE(run.out.find("tutorial step 3: its condition met"), std::string::npos);
    EXPECT_NE(run.out.find("chicken line 1 bought"), std::string::npos);
    for (const char* policy : {"greedy", "idle-5"}) {
        const std::string csv = Read(dir / "out" / (std::string(policy) + ".csv"));
        // Searching backwards from position 0 can match only there, which makes this a test of the
        // header's beginning.
        EXPECT_EQ(csv.rfind("seconds,hours,coins,output_per_second,diamonds,", 0), 0u) << policy;
        // A row a minute of the 72 minutes, and the first and last.
        int rows = 0;
        // The header's line feed is counted too, and the bound is a minimum, so additional rows do
        // not fail.
        for (char c : csv) rows += c == '\n';
        EXPECT_GE(rows, 73) << policy;
        EXPECT_NE(Read(dir / "out" / (std::string(policy) + "-milestones.csv")).find("tutorial"),
                  std::string::npos)
            << policy;
    }
}

TEST(BalanceProgramTest, AnOptionItCannotReadGetsOneLineAndStatusTwo) {
    // The idle policy needs a number above 0 after its colon and greedy takes none. An option
    // standing last, such as a bare --out, has no value to read.
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--policy thrifty", "unknown policy 'thrifty'"},
        {"--policy idle:0", "unknown policy 'idle:0'"},
        {"--policy greedy:5", "unknown policy 'greedy:5'"},
        {"--policy", "--policy needs a policy"},
        {"--days 0", "--days needs a number of days above 0, up to 365"},
        {"--days 400", "--days needs a number of days above 0, up to 365"},
        {"--days seven", "--days needs a number of days above 0, up to 365"},
        {"--step 2", "--step needs a frame time from 0.001 to 1 second"},
        {"--out", "--out needs a folder"},
        {"--fast", "unknown option '--fast'"},
    };
    testing::TempFolder dir;
    for (const auto& c : cases) {
        const Ran run = Balance(dir, c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        // The whole of stderr is compared, so a second line or a usage text after the message
        // fails as well.
        EXPECT_EQ(run.err,
                  "zorbel-balance: " + std::string(c.says) + " (--help lists the options)\n")
            << c.arguments;
        EXPECT_TRUE(run.out.empty()) << c.arguments;
    }
}

}  // namespace
}  // namespace zorbel
