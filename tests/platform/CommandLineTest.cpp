/*
 * Runs ParseCommandLine on whole argument lists and checks the options, the exit status and the
 * error text it returns. The fixture gives each test a temporary folder with a few files, and Args
 * puts that folder's path into the arguments, because many options are checked against the disk.
 * Accepted lines, the help and version stops and a table of bad lines are tested in turn.
 * DefaultDataDir is tested apart, from plain strings and without the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/CommandLine.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

using testing::TempFolder;

class CommandLineTest : public ::testing::Test {
protected:
    // Provides one file for each kind of check: a configuration and a script that exist, and a
    // FIFO, which exists but is not a regular file. Names such as missing.json are left uncreated
    // on purpose.
    void SetUp() override {
        std::ofstream(dir / "config.json") << "{}";
        std::ofstream(dir / "play.txt") << "wait 1\n";
        mkfifo((dir / "pipe").c_str(), 0600);
    }
    // Replaces the placeholders DIR, with the test folder, in each argument.
    std::vector<std::string> Args(std::vector<std::string> args) const {
        for (std::string& a : args) {
            // Searched on after each replacement: the random folder name can hold "DIR" too.
            const std::string path = dir.Path().string();
            // Replaces the text anywhere in an argument, so "--data-dir=DIR/d" works as well as
            // "DIR/d". Moving on by the length of the path steps over what was just inserted;
            // searching from the start again could loop forever.
            for (size_t at = 0; (at = a.find("DIR", at)) != std::string::npos; at += path.size()) {
                a.replace(at, 3, path);
            }
        }
        return args;
    }

    // A new fixture object is made for each test, so files left by one test are not seen by
    // another.
    TempFolder dir;
};

TEST_F(CommandLineTest, GoodLinesFillTheOptions) {
    const CommandLineResult r = ParseCommandLine(
        Args({"--data-dir", "DIR/data", "--config", "DIR/config.json", "--headless", "--frames",
              "10", "--screenshot", "DIR/out.png", "--script", "DIR/play.txt", "--clock-offset",
              "-3600", "--gallery", "--realtime", "--no-intro", "--window", "1080x1920"}));
    ASSERT_FALSE(r.exitCode) << r.error;
    const CommandLineOptions& o = r.options;
    EXPECT_EQ(o.dataDir, dir / "data");
    // Parsing has this effect on the disk, which is why the tests name a folder of their own.
    EXPECT_TRUE(std::filesystem::is_directory(o.dataDir)) << "the data folder is created";
    EXPECT_EQ(o.configFile, dir / "config.json");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    // The picture need not exist yet; only the folder that will hold it must.
    EXPECT_EQ(o.screenshot, dir / "out.png");
    EXPECT_EQ(o.script, dir / "play.txt");
    // A value may begin with a dash: "-3600" is taken as the offset and not as an unknown option.
    EXPECT_EQ(o.clockOffsetSeconds, -3600);
    EXPECT_TRUE(o.gallery);
    EXPECT_TRUE(o.realtime);
    EXPECT_TRUE(o.noIntro);
    EXPECT_EQ(o.windowWidth, 1080);
    EXPECT_EQ(o.windowHeight, 1920);
}

// Mixes both spellings of an option: --frames=3 is replaced by the later --frames 7, and the plus
// sign in "+90" is accepted. The options not given must keep their defaults.
TEST_F(CommandLineTest, ValuesMayFollowAnEqualsSignAndLaterOptionsWin) {
    const CommandLineResult r = ParseCommandLine(
        Args({"--data-dir=DIR/d", "--frames=3", "--frames", "7", "--clock-offset=+90"}));
    ASSERT_FALSE(r.exitCode) << r.error;
    EXPECT_EQ(r.options.dataDir, dir / "d");
    EXPECT_EQ(r.options.frames, 7);
    EXPECT_EQ(r.options.clockOffsetSeconds, 90);
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.realtime);
    EXPECT_FALSE(r.options.noIntro);
    EXPECT_TRUE(r.options.configFile.empty());
}

// The missing configuration would give status 2 by itself and comes first on the line, so the file
// checks must not end parsing before --help is seen.
TEST_F(CommandLineTest, HelpStopsWithStatusZeroEvenBesideBadFiles) {
    const CommandLineResult r = ParseCommandLine(Args({"--config", "DIR/missing.json", "--help"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.options.help);
    EXPECT_NE(UsageText().find("--screenshot FILE"), std::string::npos);
}

TEST_F(CommandLineTest, VersionStopsWithStatusZeroAndIsNotHelp) {
    const CommandLineResult r = ParseCommandLine(Args({"--script", "DIR/nothing.txt", "--version"}));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.options.version);
    EXPECT_FALSE(r.options.help);
    EXPECT_NE(UsageText().find("--version"), std::string::npos);
}

// One refused command line. The arguments keep the DIR placeholder, as the folder does not exist
// yet when the table is built.
struct BadLine {
    std::vector<std::string> args;
    std::string mentions;  // part of the one-line error

    // GoogleTest finds this by argument lookup and uses it to name the failing line; otherwise it
    // would print the raw bytes of the struct.
    friend void PrintTo(const BadLine& line, std::ostream* os) {
        for (const std::string& a : line.args) *os << a << ' ';
    }
};

class CommandLineBadTest : public CommandLineTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(CommandLineBadTest, StopsWithStatusTwoAndOneClearLine) {
    // A data folder inside the test's own comes first, so no case falls back on the user's default
    // one.
    std::vector<std::string> args = {"--data-dir", "DIR/data"};
    for (const std::string& a : GetParam().args) args.push_back(a);
    const CommandLineResult r = ParseCommandLine(Args(args));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.error.find(GetParam().mentions), std::string::npos) << r.error;
    EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
}

// The numbers sit at the edges of the checks. 99999999999 does not fit 32 bits, "0x800" is a width
// of zero and not hexadecimal, and 1000000000000 seconds are about 31,700 years. The lowest 64-bit
// number has no positive counterpart, so the range check cannot simply negate it. /dev/zero exists
// and can be opened but never ends.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineBadTest,
    ::testing::Values(
        BadLine{{"--bogus"}, "unknown option '--bogus'"}, BadLine{{"-x"}, "unknown option '-x'"},
        BadLine{{"stray"}, "unexpected argument 'stray'"},
        BadLine{{"--frames"}, "'--frames' needs a value"},
        BadLine{{"--frames", "ten"}, "not 'ten'"}, BadLine{{"--frames", "0"}, "at least 1"},
        BadLine{{"--frames", "-5"}, "not '-5'"}, BadLine{{"--frames", "5x"}, "not '5x'"},
        BadLine{{"--frames", "99999999999"}, "not '99999999999'"},
        BadLine{{"--window", "1080"}, "WIDTHxHEIGHT"},
        BadLine{{"--window", "0x800"}, "not '0x800'"},
        BadLine{{"--window", "450x-8"}, "not '450x-8'"},
        BadLine{{"--window", "99999x800"}, "not '99999x800'"},
        BadLine{{"--clock-offset", "1.5"}, "whole number of seconds"},
        BadLine{{"--clock-offset="}, "needs a value"},
        BadLine{{"--clock-offset", "1000000000000"}, "2000 years"},
        BadLine{{"--clock-offset", "-9223372036854775808"}, "2000 years"},
        BadLine{{"--headless=yes"}, "takes no value"},
        BadLine{{"--version=2"}, "takes no value"},
        BadLine{{"--config", "DIR/missing.json"}, "does not exist"},
        BadLine{{"--config", "DIR"}, "is a folder"},
        BadLine{{"--script", "DIR/nothing.txt"}, "script file"},
        BadLine{{"--screenshot", "DIR/no/such/out.png"}, "does not exist"},
        BadLine{{"--export"}, "'--export' needs a value"},
        BadLine{{"--export", "DIR/no/such/state.json"}, "folder that does not exist"},
        BadLine{{"--export", "DIR"}, "is a folder"},
        BadLine{{"--import", "DIR/nothing.json"}, "import file"},
        BadLine{{"--import", "DIR/play.txt", "--export", "DIR/out.json"}, "together"},
        // A FIFO would block the program on opening it, before its first frame.
        BadLine{{"--config", "DIR/pipe"}, "is not a regular file"},
        BadLine{{"--script", "DIR/pipe"}, "is not a regular file"},
        BadLine{{"--import", "DIR/pipe"}, "is not a regular file"},
        BadLine{{"--export", "DIR/pipe"}, "is not a regular file"},
        BadLine{{"--screenshot", "DIR/pipe"}, "is not a regular file"},
        BadLine{{"--import", "/dev/zero"}, "is not a regular file"}));

// An export file may be new, while an import file must exist. play.txt holds no JSON and still
// passes, so the parser checks only the file and leaves its content to the import.
TEST_F(CommandLineTest, ExportAndImportTakeTheirFile) {
    const CommandLineResult out = ParseCommandLine(Args({"--export", "DIR/state.json"}));
    ASSERT_FALSE(out.exitCode) << out.error;
    EXPECT_EQ(out.options.exportFile, dir / "state.json");
    EXPECT_TRUE(out.options.importFile.empty());
    const CommandLineResult in = ParseCommandLine(Args({"--import=DIR/play.txt"}));
    ASSERT_FALSE(in.exitCode) << in.error;
    EXPECT_EQ(in.options.importFile, dir / "play.txt");
    EXPECT_NE(UsageText().find("--import FILE"), std::string::npos);
}

// A folder cannot be made below a regular file, whatever rights the user running the test has.
TEST_F(CommandLineTest, ADataFolderThatCannotBeCreatedIsAnError) {
    std::ofstream(dir / "file") << "x";
    const CommandLineResult r = ParseCommandLine(Args({"--data-dir", "DIR/file/sub"}));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.error.find("cannot be created"), std::string::npos) << r.error;
}

// Both environment values are passed in, so the test need not change the real environment. An
// empty value counts as unset, and with neither value the result is an empty path.
TEST(DefaultDataDirTest, FollowsXdgThenHome) {
    EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), std::filesystem::path("/x/data/zorbel"));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(DefaultDataDir("rel", "/home/p"),
              std::filesystem::path("/home/p/.local/share/zorbel"));
    EXPECT_EQ(DefaultDataDir("", "/home/p"), std::filesystem::path("/home/p/.local/share/zorbel"));
    EXPECT_EQ(DefaultDataDir(nullptr, nullptr), std::filesystem::path());
}

}  // namespace
}  // namespace zorbel
