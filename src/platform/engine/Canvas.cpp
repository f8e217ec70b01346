#include "platform/engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

namespace zorbel::engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0) || !(resolution.y > 0) || !std::isfinite(resolution.x) ||
        !std::isfinite(resolution.y)) {
        LogError("canvas scaler: reference resolution " + std::to_string(resolution.x) + "x" +
                 std::to_string(resolution.y) + " is not valid; unchanged");
        return;
    }
    reference_ = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (!std::isfinite(match)) {
        LogError("canvas scaler: match value is not a number; unchanged");
        return;
    }
    match_ = std::clamp(match, 0.0f, 1.0f);
    RefitCanvas();
}

float CanvasScaler::ScaleFactorFor(float w, float h) const {
    if (w <= 0 || h <= 0) return 1.0f;
    const float logW = std::log2(w / reference_.x);
    const float logH = std::log2(h / reference_.y);
    return std::exp2(logW + (logH - logW) * match_);
}

void CanvasScaler::RefitCanvas() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Refresh();
}

void Canvas::Refresh() {
    GameObject* o = gameObject();
    World* w = world();
    if (!o || !w) return;
    RectTransform* rect = o->rectTransform();
    if (!rect) {
        if (!warned_) {
            LogError("canvas '" + o->name() + "' has no RectTransform; it cannot fit the screen");
            warned_ = true;
        }
        return;
    }
    const float sw = static_cast<float>(w->screenWidth());
    const float sh = static_cast<float>(w->screenHeight());
    auto* scaler = GetComponent<CanvasScaler>();
    scale_ = scaler ? scaler->ScaleFactorFor(sw, sh) : 1.0f;
    const Vector2 size{sw / scale_, sh / scale_};
    const FrameFit fit = FitFrame(size, frame);
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = fit.size;
    rect->anchoredPosition = {size.x / 2, size.y / 2};
    o->SetLocalScale({fit.scale, fit.scale, 1});
    o->SetLocalEulerAngles({});
    cover_ = {size.x / fit.scale, size.y / fit.scale};
}

Canvas::FrameFit Canvas::FitFrame(Vector2 screen, Vector2 frame) {
    if (!(frame.x > 0) || !(frame.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return {screen, 1};
    const float scale = std::min({1.0f, screen.y / frame.y, screen.x / frame.x});
    // As tall as the screen; as wide as the frame at most, so rows and bars never
    // stretch sideways on wide screens.
    return {{std::min(screen.x / scale, frame.x), screen.y / scale}, scale};
}

Vector2 Canvas::ScreenToLayout(Vector2 pixel) const {
    const World* w = world();
    const float sh = w ? static_cast<float>(w->screenHeight()) : 0.0f;
    return {pixel.x / scale_, (sh - pixel.y) / scale_};
}

Vector2 Canvas::LayoutToScreen(Vector2 layout) const {
    const World* w = world();
    const float sh = w ? static_cast<float>(w->screenHeight()) : 0.0f;
    return {layout.x * scale_, sh - layout.y * scale_};
}

Canvas* Canvas::DrawnIn(const GameObject* object) {
    Canvas* outermost = nullptr;
    for (const GameObject* o = object; o; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>()) outermost = c;
    }
    return outermost;
}

namespace {

// The active canvases of the tree under `object` that have no canvas above them. A canvas
// inside another is drawn as part of its parent's tree, so the walk stops at the first
// object with a canvas (enabled or not) on every branch: the screens below are not visited,
// which matters since this runs every frame.
void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    bool found = false;
    for (Canvas* c : object.GetComponents<Canvas>()) {
        found = true;
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    if (found) return;
    for (size_t i = 0; i < object.childCount(); ++i) CollectRootCanvases(*object.child(i), out);
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder(const World& world) {
    // Asked every frame; the walk is needed only after the tree has changed.
    if (world.rootCanvasesVersion_ != world.treeVersion()) {
        world.rootCanvases_.clear();
        world.ForEachRoot(
            [&](GameObject& root) { CollectRootCanvases(root, world.rootCanvases_); });
        world.rootCanvasesVersion_ = world.treeVersion();
    }
    std::vector<Canvas*> canvases = world.rootCanvases_;
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

}  // namespace zorbel::engine
