// The greedy player's pacing (tools/balance): its times to the tutorial's end and to the
// second and third farms are kept in tests/tools/pacing.txt. A change of the economy that
// moves one of them by more than 5 % fails here, so that it is seen and recorded on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Policy.h"
#include "Report.h"
#include "platform/Log.h"

namespace zorbel::balance {
namespace {

const std::string kRecord = std::string(ZORBEL_SOURCE_DIR) + "/tests/tools/pacing.txt";

// The milestones kept, by the table's wording.
const std::pair<const char*, const char*> kPaced[] = {
    {"tutorial_end", "tutorial over"},
    {"second_farm", "duck farm built"},
    {"third_farm", "goose farm built"},
};

// Only the first two fields of a line count, so the "# ..." tail that WriteRecord appends is
// ignored. A file that cannot be opened gives an empty map, which the test reports as a missing
// line for its first milestone.
std::map<std::string, double> ReadRecord() {
    std::map<std::string, double> record;
    std::ifstream in(kRecord);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        double seconds = 0;
        if (fields >> name >> seconds) record[name] = seconds;
    }
    return record;
}

// Truncates the old record on opening. The at() calls throw for an absent name, so the caller must
// have checked that every name in kPaced was measured. Figures are rounded to whole seconds:
// 1234.6 is stored as 1235.
void WriteRecord(const std::map<std::string, double>& measured) {
    std::ofstream out(kRecord);
    out << "# The greedy player's pacing: seconds of play to each milestone (zorbel-balance\n"
           "# --policy greedy). BalancePacingTest fails when one moves by more than 5 %. To\n"
           "# record new figures on purpose: ZORBEL_RECORD_PACING=1 ctest --preset release -R "
           "Pacing\n";
    for (const auto& [name, text] : kPaced) {
        out << name << ' ' << std::lround(measured.at(name)) << "  # " << text << ", "
            << PlayTime(measured.at(name)) << '\n';
    }
}

TEST(BalancePacingTest, GreedyPlayerKeepsTheRecordedPace) {
    // No assertion stands between here and the call that turns the log on again, so a failed check
    // cannot leave it off.
    SetLogToStderr(false);
    RunOptions options;
    options.policy.kind = PolicyKind::Greedy;
    options.seconds = 86400.0;
    options.untilThirdFarm = true;
    const RunResult run = balance::Run(options);
    SetLogToStderr(true);

    std::map<std::string, double> measured;
    for (const auto& [name, text] : kPaced) {
        for (const Milestone& m : run.milestones) {
            if (m.what == text) {
                measured[name] = m.seconds;
                // The first milestone with this text gives the time; later ones of the same
                // wording are passed over.
                break;
            }
        }
        // Ends the test before a record is written, so a run that misses a milestone leaves the
        // old file untouched.
        ASSERT_TRUE(measured.count(name))
            << "the greedy player never reached '" << text << "' within a day of play";
    }
    // Only the variable's presence is tested, so setting it to 0 also records.
    if (std::getenv("ZORBEL_RECORD_PACING")) {
        WriteRecord(measured);
        GTEST_SKIP() << "new pacing recorded in " << kRecord;
    }
    const auto record = ReadRecord();
    for (const auto& [name, text] : kPaced) {
        ASSERT_TRUE(record.count(name)) << kRecord << " has no line for " << name;
        const double was = record.at(name);
        const double now = measured.at(name);
        // The band is relative to the recorded time and open to neither side: 2000 s allows 1900
        // to 2100, and a faster pace fails as a slower one does.
        EXPECT_LE(std::abs(now - was), 0.05 * was)
            << "the greedy player's " << name << " ('" << text << "') moved from " << PlayTime(was)
            << " to " << PlayTime(now)
            << ", more than 5 %. If the economy's change means it, record the new pace with "
               "ZORBEL_RECORD_PACING=1 ctest --preset release -R Pacing and commit "
               "tests/tools/pacing.txt";
    }
}

}  // namespace
}  // namespace zorbel::balance
