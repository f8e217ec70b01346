/*
 * Checks how extensionless resource paths turn into files on disk and how picture sizes are read
 * from those files. Each test writes small files below its own temporary folder, whose two
 * subfolders are registered as search roots, and then loads them through the world's resources.
 * The folder is deleted before and after each test.
 */
#include <fstream>

#include "EngineFixture.h"
#include "platform/engine/Resources.h"

namespace zorbel::engine::test {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test name keeps the folders of different tests apart, and the remove_all below
        // clears what an aborted run may have left.
        base = fs::temp_directory_path() /
               ("zorbel-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        generated = base / "generated";
        source = base / "source";
        // The order is the priority: a file in the generated folder hides one of the same name in
        // source.
        world->resources().SetSearchRoots({generated, source});
    }
    void TearDown() override {
        fs::remove_all(base);
        EngineFixture::TearDown();
    }
    void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        // Binary mode keeps the line ending bytes in the PNG signature from being translated on
        // Windows.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string Png(uint32_t w, uint32_t h) {
        // The explicit length of 16 is needed because the literal contains zero bytes, at which a
        // plain conversion would stop.
        std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {w, h}) {
            // Writes the most significant byte first, as PNG requires: 640 becomes 00 00 02 80.
            for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>(v >> shift));
        }
        return s + std::string("\x08\x06\0\0\0", 5);
    }
    Resources& res() { return world->resources(); }

    fs::path base, generated, source;
};

TEST_F(ResourcesTest, PathWithoutExtensionFindsTheFileGeneratedFolderFirst) {
    Write(source / "Sound/Button.ogg", "ogg");
    Write(source / "Sound/Error.wav", "old");
    Write(generated / "Sound/Error.wav", "new");
    Write(source / "Language/English.txt", "\xEF\xBB\xBFhello=Hello\n");

    auto button = res().LoadAudioClip("Sound/Button");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->file, source / "Sound/Button.ogg");
    EXPECT_EQ(button->path, "Sound/Button");
    EXPECT_EQ(res().LoadAudioClip("Sound/Error")->file, generated / "Sound/Error.wav");
    EXPECT_EQ(res().LoadText("Language/English"), "hello=Hello\n");  // mark dropped
    EXPECT_FALSE(res().LoadText("Language/Klingon"));
    // The text file exists under this path, but its extension is not one for audio, so the lookup
    // finds nothing.
    EXPECT_FALSE(res().LoadAudioClip("Language/English"));  // wrong kind of file
    EXPECT_FALSE(res().LoadPicture("UI/Art/none"));
    // A missing file is an ordinary empty result for the caller to handle, not a logged error.
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, PictureSizesComeFromPngHeadersAndSvgAttributes) {
    struct Case {
        const char* path;
        std::string file;
        std::string bytes;
        Vector2 size;
    };
    const std::vector<Case> cases = {
        {"UI/a", "UI/a.png", Png(640, 1136), {640, 1136}},
        {"UI/b",
         "UI/b.svg",
         R"(<?xml version="1.0"?><svg xmlns="x" width="120px" height='80'>)",
         {120, 80}},
        {"UI/c", "UI/c.svg", R"(<svg width="100%" viewBox="0 0 48 24.5">)", {48, 24.5f}},
        {"UI/d", "UI/d.svg", "<svg>", {0, 0}},
    };
    for (const auto& c : cases) Write(source / c.file, c.bytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto picture = res().LoadPicture(c.path);
        // "UI/d" passes here too: a picture of unreadable size still loads, with size zero and a
        // log line. For "UI/c" the percentage width gives no size, so the viewBox supplies 48 by
        // 24.5.
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->nativeSize, c.size);
    }
    EXPECT_TRUE(LoggedError("picture 'UI/d': size unreadable"));
}

}  // namespace
}  // namespace zorbel::engine::test
