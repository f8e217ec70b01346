// Pictures of the screen drawn on demand at another size.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace zorbel {
namespace {

using ViewCaptureTest = testing::SceneFixture;

TEST_F(ViewCaptureTest, TheWholeScreenIsDrawnScaledIntoThePictureAndTheWindowIsLeftAlone) {
    ColourBox(canvasObject, "Red", {0, 0, 100, 100}, 0xFF0000);
    DrawScene();
    // There is no DrawScene after this, so the window still lacks the blue box and only the
    // picture can show it.
    ColourBox(canvasObject, "Blue", {100, 100, 100, 100}, 0x0000FF);

    const auto picture = drawing->scene.RenderView(*world, 100, 100, {0, 255, 0, 255});
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 100);
    ASSERT_EQ(picture->height, 100);
    // Three bytes a pixel, row after row: the point 80, 20 starts at (20 * 100 + 80) * 3 = 6240.
    auto at = [&](int x, int y) { return &picture->rgb[(static_cast<size_t>(y) * 100 + x) * 3]; };
    EXPECT_EQ(at(20, 20)[0], 255) << "the red box at half size";
    EXPECT_EQ(at(80, 80)[2], 255) << "the blue box, added after the last drawn frame";
    EXPECT_EQ(at(80, 20)[1], 255) << "the background elsewhere";

    Snap();
    EXPECT_TRUE(IsBackground(150, 150)) << "the window's picture is untouched";
    // Drawing the picture must not use up the pending change, or the window would never show the
    // box.
    EXPECT_TRUE(drawing->scene.Prepare(*world)) << "the next frame still draws the blue box";
}

}  // namespace
}  // namespace zorbel
