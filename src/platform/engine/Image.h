#pragma once
// Image: a picture drawn over the object's rectangle, tinted with `color`.
// Filled images draw only `fillAmount` of the picture: horizontally from the origin
// side (origin 0 left, 1 right), vertically (0 bottom, 1 top) or as a clock sweep
// (Radial360, origin 0 bottom, 1 right, 2 top, 3 left; clockwise by default).
#include <optional>
#include <string_view>

#include "platform/engine/Graphic.h"
#include "platform/engine/Resources.h"

namespace zorbel::engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::optional<Picture> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number is logged and ignored.
    void SetFillAmount(float amount);
    // Loads the picture by resource path; when there is none, logs, keeps the current
    // picture and returns false.
    bool SetSprite(std::string_view resourcePath);
    // Makes the rectangle as large as the picture's native size (no picture: logged).
    void SetNativeSize();

private:
    float fillAmount_ = 1.0f;
};

}  // namespace zorbel::engine
