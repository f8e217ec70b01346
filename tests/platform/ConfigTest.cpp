/*
 * Checks how a configuration is loaded from a file or from text and how its values are read by
 * dotted path. Loading reports a problem through the error string, while reading falls back on the
 * caller's default and logs only when a value is present but of the wrong kind. The log lines are
 * collected in errors, which the tests use to tell these two cases apart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Config.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

namespace zorbel {
namespace {

using ConfigTest = testing::PlatformFixture;

TEST_F(ConfigTest, ShippedConfigurationNamesTheBuild) {
    std::string error;
    const auto config = Config::Load(Config::DefaultFile(), error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->GetString("channel"), "Sorvik");
    EXPECT_EQ(config->GetString("title"), "Zorbel");
    // The version is the build's (GameVersion), written in one place only.
    EXPECT_EQ(config->Find("version"), nullptr);
    // The default is true, so a false result can only come from the file.
    EXPECT_FALSE(config->GetBool("debug", true));
    // Stops the test on a missing section, as the next line dereferences the pointer.
    ASSERT_NE(config->Find("ads"), nullptr);
    EXPECT_TRUE(config->Find("ads")->is_object());
    ASSERT_NE(config->Find("links"), nullptr);
}

TEST_F(ConfigTest, DottedPathsReachNestedValuesAndGiveDefaultsOtherwise) {
    // The values cover each getter, and "flat" is a plain number so that a path can try to go
    // through it.
    const Config c(nlohmann::json::parse(R"({
        "ads": {"queue": ["Admob"], "delay": 2, "rate": 0.5, "on": true},
        "links": {"privacy": "https://example.org/p"},
        "flat": 3
    })"));
    EXPECT_EQ(c.GetInt("ads.delay", -1), 2);
    EXPECT_DOUBLE_EQ(c.GetDouble("ads.rate"), 0.5);
    EXPECT_DOUBLE_EQ(c.GetDouble("ads.delay"), 2.0) << "whole numbers are numbers too";
    EXPECT_TRUE(c.GetBool("ads.on"));
    EXPECT_EQ(c.GetString("links.privacy"), "https://example.org/p");
    EXPECT_TRUE(c.Find("ads.queue")->is_array());
    // Absent values: the default, silently.
    EXPECT_EQ(c.GetString("links.missing", "none"), "none");
    EXPECT_EQ(c.GetInt("flat.deeper", 7), 7) << "a number has no fields";
    EXPECT_FALSE(c.Has("ads.missing"));
    EXPECT_TRUE(errors.empty());
}

// Each wrong value is read once and in order, so errors[0] to errors[2] match the three reads. The
// huge number is 2^64 - 1, which a plain cast to a signed type would turn into -1.
TEST_F(ConfigTest, AValueOfTheWrongKindGivesTheDefaultAndOneLogLine) {
    const Config c(nlohmann::json::parse(
        R"({"debug": "yes", "ads": {"delay": 1.5, "huge": 18446744073709551615}})"));
    EXPECT_TRUE(c.GetBool("debug", true));
    EXPECT_EQ(c.GetInt("ads.delay", 4), 4);
    EXPECT_EQ(c.GetInt("ads.huge", 4), 4) << "beyond the signed range: not some other number";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("'debug' is not true or false"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("'ads.delay' is not a whole number"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("'ads.huge' is not a whole number"), std::string::npos) << errors[2];
}

// Each error must name the file and the problem on a single line. The stray word stands on the
// third line of broken.json, so the reported position can be checked.
TEST_F(ConfigTest, BadFilesAreNamedWithTheProblem) {
    testing::TempFolder dir;
    std::ofstream(dir / "broken.json") << "{\n  \"title\": \"Zorbel\",\n  oops\n}\n";
    std::ofstream(dir / "list.json") << "[1, 2]";
    std::ofstream(dir / "empty.json") << "";
    struct Case {
        std::string file;
        std::string problem;
    } cases[] = {{"missing.json", "cannot be read"},
                 {"broken.json", "line 3"},
                 {"list.json", "JSON object at its top level"},
                 {"empty.json", "not valid JSON"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Config::Load(dir / c.file, error)) << c.file;
        // A missing file has no text to parse from memory, so only the others are compared.
        if (c.file != "missing.json") {
            // The same text from memory gives the same line.
            std::ifstream in(dir / c.file);
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            std::string again;
            // Parse gets the path only as a name for its message, which lets the two errors be
            // equal word for word.
            EXPECT_FALSE(Config::Parse(text, (dir / c.file).string(), again));
            EXPECT_EQ(again, error);
        }
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zorbel
