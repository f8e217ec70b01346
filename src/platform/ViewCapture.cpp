/*
 * Forwards view drawing to one installed callback; with none, or a width or height of zero or
 * less, RenderView returns nullopt.
 */
#include "platform/ViewCapture.h"

namespace zorbel {
namespace {
ViewRenderer& Installed() {
    static ViewRenderer renderer;
    return renderer;
}
}  // namespace

void SetViewRenderer(ViewRenderer renderer) {
    Installed() = std::move(renderer);
}

std::optional<RgbPicture> RenderView(int width, int height) {
    if (!Installed() || width <= 0 || height <= 0) return std::nullopt;
    return Installed()(width, height);
}

}  // namespace zorbel
