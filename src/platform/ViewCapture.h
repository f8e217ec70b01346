#pragma once
// Pictures of what the screen shows now, drawn on demand at any size (the window layer
// installs the drawing; without a window there is none).
#include <functional>
#include <optional>

#include "platform/PngFile.h"

namespace zorbel {

using ViewRenderer = std::function<std::optional<RgbPicture>(int width, int height)>;

// Installs the drawing (an empty one removes it).
void SetViewRenderer(ViewRenderer renderer);
// The scene as shown now, drawn at width x height; nothing without a window layer.
std::optional<RgbPicture> RenderView(int width, int height);

}  // namespace zorbel
