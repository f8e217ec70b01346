/*
 * Checks and applies changes to an image's fill, picture and size, logging refusals with the
 * owner's name. It also holds the rectangle lookup that all graphics share.
 */
#include "platform/engine/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

namespace {
// Lets a component without an object still be named in a log line.
std::string OwnerName(const Component& c) {
    return c.gameObject() ? c.gameObject()->name() : std::string("(detached)");
}
}  // namespace

void Image::SetFillAmount(float amount) {
    // Clamping would let NaN through and turn infinity into an end value, so both are refused
    // first.
    if (!std::isfinite(amount)) {
        LogError("image '" + OwnerName(*this) + "': fill amount is not a number; unchanged");
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetSprite(std::string_view resourcePath) {
    World* w = world();
    // Resources are reached through the world, so an image outside one fails like a missing
    // picture.
    std::optional<Picture> picture = w ? w->resources().LoadPicture(resourcePath) : std::nullopt;
    if (!picture) {
        LogError("image '" + OwnerName(*this) + "': no picture '" + std::string(resourcePath) +
                 "'");
        return false;
    }
    sprite = std::move(picture);
    return true;
}

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) {
        LogError("image '" + OwnerName(*this) + "': SetNativeSize needs a picture and a rectangle");
        return;
    }
    rect->SetSize(sprite->nativeSize);
}

}  // namespace zorbel::engine
