/*
 * Turns the engine's canvases into a flat list of draw commands and draws that list with SDL.
 * Prepare walks the object trees into `commands_`, drops what is hidden and compares the list with
 * `executed_`, the one drawn last, to find the changed areas. Execute or ExecuteIn then draws the
 * list and makes it the new `executed_`, so each of them needs a Prepare before it. Lookups of
 * pictures and plain texts are remembered per component from frame to frame. The same text fitting
 * serves drawing, measuring and finding the character under a point.
 */
#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HyperText.h"
#include "platform/engine/Image.h"
#include "platform/engine/Placement.h"
#include "platform/engine/RectMask2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/engine/World.h"
#include "platform/sdl/Drawing.h"
#include "platform/sdl/SdlVideo.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel {
namespace {

using engine::Vector2;

// The renderer whose lambdas the Text hooks hold. The destructor clears the hooks only if it is
// still the owner, so the end of an older renderer leaves a newer one's hooks in place.
const SceneRenderer* g_hookOwner = nullptr;

float Distance(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The rectangle's corners on screen, clockwise from the top-left.
Quad ScreenQuad(const engine::Placement& placement, const engine::Canvas& canvas) {
    const auto c = placement.Corners();  // lower-left, upper-left, upper-right, lower-right
    auto map = [&](Vector2 p) {
        const Vector2 s = canvas.LayoutToScreen(p);
        return SDL_FPoint{s.x, s.y};
    };
    // Corners() starts at the lower-left, so the order 1, 2, 3, 0 starts at the top-left and goes
    // clockwise as Quad lists them.
    return {map(c[1]), map(c[2]), map(c[3]), map(c[0])};
}

// Right only for an upright quad: the width comes from the top edge's x values and the height from
// the left edge's y values, which says nothing useful about a turned one. CollectImage calls it
// after checking Upright().
SDL_FRect AsRect(const Quad& q) {
    return {q.topLeft.x, q.topLeft.y, q.topRight.x - q.topLeft.x, q.bottomLeft.y - q.topLeft.y};
}

// The smallest whole-pixel rectangle around the quad, however it is turned or mirrored. The low
// edges round down and the high ones up, so x from 10.2 to 19.5 gives x 10 and width 10, and no
// touched pixel is left out.
SDL_Rect Bounds(const Quad& q) {
    const float xs[4] = {q.topLeft.x, q.topRight.x, q.bottomRight.x, q.bottomLeft.x};
    const float ys[4] = {q.topLeft.y, q.topRight.y, q.bottomRight.y, q.bottomLeft.y};
    const float x0 = std::floor(*std::min_element(xs, xs + 4));
    const float x1 = std::ceil(*std::max_element(xs, xs + 4));
    const float y0 = std::floor(*std::min_element(ys, ys + 4));
    const float y1 = std::ceil(*std::max_element(ys, ys + 4));
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

// The part of the quad between u0..u1 and v0..v1 (values outside 0..1 reach beyond it).
Quad SubQuad(const Quad& q, float u0, float v0, float u1, float v1) {
    return {q.At(u0, v0), q.At(u1, v0), q.At(u1, v1), q.At(u0, v1)};
}

// The weights add up to 1000 and the extra 500 rounds to the nearest value: pure red gives 76745 /
// 1000 = 76, and white stays 255. Alpha is kept.
SDL_Color Grey(SDL_Color c) {
    const auto grey = static_cast<Uint8>((c.r * 299 + c.g * 587 + c.b * 114 + 500) / 1000);
    return {grey, grey, grey, c.a};
}

// Climbs to the top of the tree without stopping at the first canvas, so nested canvases give the
// outermost one. Null when no ancestor has a canvas.
const engine::Canvas* RootCanvas(const engine::GameObject& object) {
    const engine::Canvas* root = nullptr;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (const auto* c = o->GetComponent<engine::Canvas>()) root = c;
    }
    return root;
}

// Whatever is not listed counts as left, the left-hand anchors included; Vertical does the same
// with the top.
TextAlign Horizontal(engine::TextAnchor a) {
    switch (a) {
        case engine::TextAnchor::UpperCenter:
        case engine::TextAnchor::MiddleCenter:
        case engine::TextAnchor::LowerCenter:
            return TextAlign::Center;
        case engine::TextAnchor::UpperRight:
        case engine::TextAnchor::MiddleRight:
        case engine::TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

TextVerticalAlign Vertical(engine::TextAnchor a) {
    switch (a) {
        case engine::TextAnchor::MiddleLeft:
        case engine::TextAnchor::MiddleCenter:
        case engine::TextAnchor::MiddleRight:
            return TextVerticalAlign::Middle;
        case engine::TextAnchor::LowerLeft:
        case engine::TextAnchor::LowerCenter:
        case engine::TextAnchor::LowerRight:
            return TextVerticalAlign::Bottom;
        default:
            return TextVerticalAlign::Top;
    }
}

// Where the text's image sits in its box (pixels from the box's top-left corner); the
// same placement as TextRenderer::Draw.
SDL_FPoint PlaceText(const TextImage& image, float boxW, float boxH, engine::TextAnchor anchor) {
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    SDL_FPoint at{0, 0};
    // An image larger than its box gets a negative offset: centred it sticks out evenly on both
    // sides, right-aligned only on the left. An image 60 wide in a box 100 wide sits at 20 when
    // centred and at 40 when right-aligned.
    const TextAlign align = Horizontal(anchor);
    if (align == TextAlign::Center) at.x = (boxW - w) / 2;
    if (align == TextAlign::Right) at.x = boxW - w;
    const TextVerticalAlign vertical = Vertical(anchor);
    if (vertical == TextVerticalAlign::Middle) at.y = (boxH - h) / 2;
    if (vertical == TextVerticalAlign::Bottom) at.y = boxH - h;
    return at;
}

// In UTF-8 each byte of a character after its first has the form 10xxxxxx. BlockFor relies on this
// to keep a character's bytes in one run.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures)
    : renderer_(renderer), text_(text), textures_(textures) {
    // `software_` turns on the banded copies, the tinted copies and the pies drawn in quarters.
    // Without a renderer, or when the query fails, it stays false and the general paths are used.
    SDL_RendererInfo info{};
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Draws the picture in up to five pieces: blended bands above and below the solid part, blended
// strips left and right of it, and the solid part as a plain copy. False means nothing was drawn
// and Run must draw it whole. A 100x60 picture with an 80x44 solid part at (10, 8) gives two 100x8
// bands, two 10x44 strips and the 80x44 middle.
bool SceneRenderer::CopyInBands(const DrawCommand& c, const SDL_FRect& rect) {
    // Blending costs several times a plain copy on the software renderer: the solid middle
    // of a mostly opaque picture (a rounded panel) is copied, only its edges are blended.
    constexpr int kMinSolidPixels = 1024;
    const SDL_Rect& solid = c.solid;
    // A wholly opaque picture is copied without blending in Run anyway, and an alpha below 255
    // needs blending in the middle too.
    if (!c.texture || c.opaque || c.tint.a != 255 || solid.w * solid.h < kMinSolidPixels) {
        return false;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
    // Source pixels serve as offsets on screen below, which is right only for a copy at exactly
    // the texture's size.
    if (rect.w != static_cast<float>(tw) || rect.h != static_cast<float>(th)) return false;
    // Worth it only when the solid part is most of the picture.
    if (2 * solid.w * solid.h < tw * th) return false;
    SDL_SetTextureColorMod(c.texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(c.texture, 255);
    auto part = [&](SDL_Rect source, SDL_BlendMode mode) {
        // A solid part that touches an edge of the picture leaves no band on that side.
        if (source.w <= 0 || source.h <= 0) return;
        SDL_SetTextureBlendMode(c.texture, mode);
        const SDL_FRect target{rect.x + static_cast<float>(source.x),
                               rect.y + static_cast<float>(source.y), static_cast<float>(source.w),
                               static_cast<float>(source.h)};
        SDL_RenderCopyF(renderer_, c.texture, &source, &target);
    };
    const int bottom = solid.y + solid.h;
    const int right = solid.x + solid.w;
    part({0, 0, tw, solid.y}, SDL_BLENDMODE_BLEND);
    part({0, solid.y, solid.x, solid.h}, SDL_BLENDMODE_BLEND);
    part(solid, SDL_BLENDMODE_NONE);
    part({right, solid.y, tw - right, solid.h}, SDL_BLENDMODE_BLEND);
    part({0, bottom, tw, th - bottom}, SDL_BLENDMODE_BLEND);
    // When the pieces after the middle are empty, the texture would otherwise stay in copy mode,
    // and Run sets no mode for the kinds other than Copy.
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    return true;
}

SceneRenderer::~SceneRenderer() {
    // Video textures are created by this class; those of pictures and texts come from `textures_`
    // and `text_` and are left to them.
    for (VideoSlot& slot : videos_) SDL_DestroyTexture(slot.texture);
    if (g_hookOwner == this) {
        engine::Text::SetLayoutHook(nullptr);
        engine::Text::SetMeasureHook(nullptr);
        g_hookOwner = nullptr;
    }
}

// Lets the engine ask which character lies under a point and how large a text is. Both lambdas
// capture `this`, so they may stay installed only while this renderer lives at the same address;
// the destructor takes them out.
void SceneRenderer::InstallLayoutHook() {
    engine::Text::SetLayoutHook(
        [this](const engine::Text& text, Vector2 point) { return CharacterIndex(text, point); });
    engine::Text::SetMeasureHook([this](const engine::Text& text, float width) {
        // Widths and sizes pass through the hook in the text's own units while the layout works in
        // pixels. At 2 pixels per unit a width of 150 is fitted to 300 pixels, and a line of 280
        // pixels is reported as 140.
        const float ppu = text.gameObject() ? PixelsPerUnit(*text.gameObject()) : 1.0f;
        const TextLayout& layout = text_.LayoutOf(FitBlock(text, ppu, width * ppu));
        return Vector2{layout.width / ppu, layout.height / ppu};
    });
    g_hookOwner = this;
}

// Screen pixels for one unit of the object's own space. The sign of the scale is dropped so that a
// mirrored object still gets a positive text size: canvas scale 1.5 and object scale -2 give 3.
// CollectTree works out its value from the placement it carries down instead of climbing the tree.
float SceneRenderer::PixelsPerUnit(const engine::GameObject& object) {
    const engine::Canvas* canvas = RootCanvas(object);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    return scale * std::fabs(object.lossyScale().x);
}

// Translates a Text into the block that TextRenderer lays out, with sizes in pixels. Plain texts
// keep one run per drawn run; clickable ones are split further so that each range can have its own
// colour. A width below 1 means no wrapping.
TextBlock SceneRenderer::BlockFor(const engine::Text& text, float pixelsPerUnit,
                                  float widthPixels) {
    TextBlock block;
    block.color = ToSdlColor(text.color);
    block.align = Horizontal(text.alignment);
    block.wrapWidth = widthPixels >= 1 ? static_cast<int>(std::lround(widthPixels)) : 0;
    const bool grey = text.material == engine::MaterialKind::Grey;
    if (grey) block.color = Grey(block.color);

    const auto* hyper = dynamic_cast<const engine::HyperText*>(&text);
    // A drawn stand-in text has no clickable ranges of its own.
    const std::vector<engine::ClickableRange>* ranges =
        hyper && !hyper->clickableRanges().empty() && !text.HasDrawnText()
            ? &hyper->clickableRanges()
            : nullptr;
    // The clickable range holding the joined runs' byte `plain`, if any.
    auto rangeAt = [&](size_t plain) -> const engine::ClickableRange* {
        // Ranges count bytes of the raw text, so a position in the joined runs is mapped back
        // before comparing. A range's end is exclusive, and where ranges overlap the first in the
        // list wins.
        const size_t raw = text.RawOffset(plain);
        for (const auto& r : *ranges) {
            if (raw >= r.start && raw < r.start + r.length) return &r;
        }
        return nullptr;
    };

    // Counts the bytes of the runs already handled, so that `plain + i` is a position in all runs
    // joined.
    size_t plain = 0;
    for (const engine::TextRun& run : text.drawnRuns()) {
        // A run without a size of its own takes the text's. 24 units at 1.5 pixels per unit give
        // 36 pixels; the lower limit of 1 keeps a tiny scale from asking for size 0.
        const int units = run.fontSize > 0 ? run.fontSize : text.fontSize;
        const int size = std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
        if (!ranges) {
            block.runs.push_back({run.text, size, std::nullopt});
            plain += run.text.size();
            continue;
        }
        // Split where a clickable range starts or ends, never inside a character.
        size_t i = 0;
        // Each round takes the longest stretch that lies in the same range, or in none. With a
        // range on "now", the run "buy now!" becomes "buy ", "now" and "!", and only the middle
        // one carries a colour.
        while (i < run.text.size()) {
            const engine::ClickableRange* range = rangeAt(plain + i);
            size_t j = i + 1;
            while (j < run.text.size() &&
                   (IsContinuationByte(run.text[j]) || rangeAt(plain + j) == range)) {
                ++j;
            }
            std::optional<SDL_Color> color;
            if (range) color = grey ? Grey(ToSdlColor(range->color)) : ToSdlColor(range->color);
            block.runs.push_back({run.text.substr(i, j - i), size, color});
            i = j;
        }
        plain += run.text.size();
    }
    return block;
}

// Builds the block at the text's full size, wrapping only when the unwrapped layout is wider than
// the box. With best fit on and a box height given, a block that is too large is then shrunk.
// Drawing, measuring and CharacterIndex all come through here, so they share one set of rules for
// line breaks.
TextBlock SceneRenderer::FitBlock(const engine::Text& text, float pixelsPerUnit, float widthPixels,
                                  float heightPixels) {
    // A text that fits on its lines is drawn unwrapped: its picture is then only as wide as
    // its ink, which costs far less to blend than one as wide as the box.
    auto fit = [&](float ppu) {
        TextBlock block = BlockFor(text, ppu, 0);
        if (widthPixels >= 1 && text_.LayoutOf(block).width > widthPixels) {
            block.wrapWidth = static_cast<int>(std::lround(widthPixels));
        }
        return block;
    };
    TextBlock block = fit(pixelsPerUnit);
    if (!text.resizeTextForBestFit || heightPixels < 1 || text.fontSize <= 0) return block;
    // The layout may exceed the box by half a pixel, so one 40 pixels high still fits a box 39.6
    // high. A width below 1 sets no limit.
    auto fits = [&](const TextBlock& b) {
        const TextLayout& layout = text_.LayoutOf(b);
        return layout.height <= heightPixels + 0.5f &&
               (widthPixels < 1 || layout.width <= widthPixels + 0.5f);
    };
    if (fits(block)) return block;
    // The largest whole size in units, down to the minimum, at which it fits.
    int low = std::clamp(text.resizeTextMinSize, 1, text.fontSize);
    // The full size has just failed, so the search starts one below it.
    int high = text.fontSize - 1;
    // The scale is changed rather than the font size, so runs with sizes of their own shrink in
    // proportion. For font size 40 at 2 pixels per unit, trying size 30 builds the block at 1.5:
    // the text becomes 60 pixels high in font size and a 20-unit run 30.
    const float perSize = pixelsPerUnit / static_cast<float>(text.fontSize);
    // This is the answer even if it does not fit, because no smaller size is allowed.
    TextBlock best = fit(perSize * static_cast<float>(low));
    while (low < high) {
        // Rounded up so that `low = mid` makes progress: with low 10 and high 11, rounding down
        // would try 10 again and again. Between 10 and 39 the first try is 25. The search takes
        // for granted that a size below a fitting one fits as well.
        const int mid = (low + high + 1) / 2;
        TextBlock candidate = fit(perSize * static_cast<float>(mid));
        if (fits(candidate)) {
            low = mid;
            best = std::move(candidate);
        } else {
            high = mid - 1;
        }
    }
    return best;
}

// Repeats the fitting and placing that CollectText does, so that a point finds the glyph seen
// there. The point is in the text's units from the box's top-left corner, with y going down. The
// result is an offset into the raw text, or -1 without an object, a rectangle, an image or a
// character at that point.
int SceneRenderer::CharacterIndex(const engine::Text& text, Vector2 fromTopLeft) {
    const engine::GameObject* object = text.gameObject();
    const engine::RectTransform* rect = text.rectTransform();
    if (!object || !rect) return -1;
    const float ppu = PixelsPerUnit(*object);
    const engine::Rect r = rect->rect();
    const float boxW = r.width * ppu;
    const float boxH = r.height * ppu;
    const TextBlock block = FitBlock(text, ppu, boxW, boxH);
    const TextImage& image = text_.Get(block);
    if (image.width <= 0 || image.height <= 0) return -1;
    const SDL_FPoint at = PlaceText(image, boxW, boxH, text.alignment);
    // The point is turned into pixels and then made relative to the image: at 2 pixels per unit,
    // with the image at x 15, a point 40 units in lies 65 pixels into the image.
    const int plain =
        text_.CharIndexAt(block, {fromTopLeft.x * ppu - at.x, fromTopLeft.y * ppu - at.y});
    if (plain < 0) return -1;
    return static_cast<int>(text.RawOffset(static_cast<size_t>(plain)));
}

// Equal commands are taken to draw the same pixels; leaving out a frame and redrawing only changed
// areas both rest on this. A new field that affects the picture must be compared here. `solid`
// only chooses how a picture is copied, and `memo` and `tintable` are cleared before lists are
// compared. The clip's rectangle counts only while the clip is on.
bool SceneRenderer::DrawCommand::operator==(const DrawCommand& o) const {
    auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
    return kind == o.kind && clip.on == o.clip.on &&
           (!clip.on || SDL_RectEquals(&clip.rect, &o.clip.rect) == SDL_TRUE) &&
           texture == o.texture && same(quad.topLeft, o.quad.topLeft) &&
           same(quad.topRight, o.quad.topRight) && same(quad.bottomRight, o.quad.bottomRight) &&
           same(quad.bottomLeft, o.quad.bottomLeft) && tint.r == o.tint.r && tint.g == o.tint.g &&
           tint.b == o.tint.b && tint.a == o.tint.a && amount == o.amount && flag == o.flag &&
           origin == o.origin && version == o.version && opaque == o.opaque;
}

void SceneRenderer::Draw(const engine::World& world) {
    Prepare(world);
    Execute();
}

// Builds `commands_` without drawing the scene and tells whether it would look different from the
// last one drawn. On false the caller may leave the frame out, since `executed_` still describes
// the picture shown.
bool SceneRenderer::Prepare(const engine::World& world) {
    imageMemos_.NextFrame();
    textMemos_.NextFrame();
    stats_ = {};
    SDL_GetRendererOutputSize(renderer_, &output_.x, &output_.y);
    commands_.clear();
    // Textures of players that are gone are given back.
    std::erase_if(videos_, [](VideoSlot& slot) {
        if (slot.player) return false;
        SDL_DestroyTexture(slot.texture);
        return true;
    });
    const auto canvases = engine::Canvas::InDrawOrder(world);
    auto collect = [&] {
        // The collection may run twice in a frame, so it first empties what it fills; otherwise
        // images would be counted and drawn twice.
        stats_ = {};
        commands_.clear();
        // The top canvas first: the canvases below one that covers the whole screen with an
        // opaque picture are not seen, so they are neither walked nor rasterised (the boot
        // layer over the game's first screen).
        canvasBlocks_.clear();
        for (size_t i = canvases.size(); i-- > 0;) {
            const size_t start = commands_.size();
            engine::Canvas* canvas = canvases[i];
            CollectTree(*canvas->gameObject(), engine::Placement::Of(*canvas->gameObject()),
                        *canvas, Clip{});
            // The commands this canvas added, as a range with its end excluded. The order inside a
            // canvas is already right, so only the blocks as wholes are turned round later.
            canvasBlocks_.emplace_back(start, commands_.size());
            if (!shortcuts_) continue;
            const bool covered =
                std::any_of(commands_.begin() + static_cast<std::ptrdiff_t>(start), commands_.end(),
                            [this](const DrawCommand& c) { return CoversScreen(c); });
            // This leaves out whole canvases below. Commands under the cover in its own canvas are
            // taken out by DropHidden.
            if (covered) break;
        }
        // Back to drawing order, the bottom canvas first.
        if (canvasBlocks_.size() > 1) {
            // Canvases collected as C, B, A are copied out as A, B, C, each block keeping its
            // inner order.
            ordered_.clear();
            for (auto b = canvasBlocks_.rbegin(); b != canvasBlocks_.rend(); ++b) {
                ordered_.insert(ordered_.end(),
                                commands_.begin() + static_cast<std::ptrdiff_t>(b->first),
                                commands_.begin() + static_cast<std::ptrdiff_t>(b->second));
            }
            commands_.swap(ordered_);
        }
        DropHidden();
        UseTintedCopies();
    };
    // New pictures of the frame are rasterised together, then the frame is collected again.
    textures_.BeginBatch();
    collect();
    // The second pass reads textures, opacity and solid parts anew, so what counts as hidden is
    // decided from the finished pictures.
    if (textures_.EndBatch()) collect();
    FindChangedArea();
    return !executedOnce_ || commands_ != executed_ ||
           text_.Fonts().FaceChanges() != executedFaces_;
}

void SceneRenderer::UseTintedCopies() {
    // Software tinting takes a slow path: a tint that holds is drawn from a copy with the
    // tint multiplied in. Asked for only for what is seen, and even while the plain picture
    // is still to be rasterised, so that both are made in the same batch.
    auto same = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    for (DrawCommand& c : commands_) {
        const uint32_t slot = c.memo;
        const bool tintable = c.tintable;
        c.memo = 0;  // kept for this frame's collection only
        c.tintable = false;
        if (!tintable || slot == 0) continue;
        ImageMemo& memo = imageMemos_[slot];
        // The held copy is good only for the tint it was made with. FindPicture clears
        // `tintedHeld` whenever it looks the picture up anew, so a change of file, size or
        // greyness is covered too.
        SDL_Texture* tinted = same(memo.tint, c.tint) ? textures_.Reuse(memo.tintedHeld) : nullptr;
        if (!tinted) {
            tinted =
                textures_.Tinted(memo.file, memo.w, memo.h, memo.grey, c.tint, &memo.tintedHeld);
            memo.tint = c.tint;
            memo.tintedOpaque = tinted && textures_.IsOpaque(tinted);
            memo.tintedSolid = tinted ? textures_.SolidPart(tinted) : SDL_Rect{0, 0, 0, 0};
        }
        // While the picture is still a placeholder, or no copy could be had, the command keeps its
        // texture and its tint.
        if (!tinted || textures_.IsPlaceholder(c.texture)) continue;
        c.texture = tinted;
        // The tint is in the copy's pixels now, so white at full alpha keeps it from being applied
        // twice. The opacity and solid part must be the copy's as well: a half-transparent tint
        // makes an opaque picture see-through.
        c.tint = {255, 255, 255, 255};
        c.opaque = memo.tintedOpaque;
        c.solid = memo.tintedSolid;
    }
}

bool SceneRenderer::CoversScreen(const DrawCommand& c) const {
    // An opaque picture, or a solid colour (a copy without a picture), at full alpha.
    if (c.kind != DrawCommand::Copy || (c.texture && !c.opaque) || c.tint.a != 255) return false;
    // What is left of the quad after cutting it to the screen and to the clip must be the whole
    // screen. On 1280x720 a picture reaching from -10 to 1290 across and over the full height
    // counts; the same one clipped to 700 rows does not. CollectImage puts Copy quads on whole
    // pixels, so Bounds claims no half-covered edge for them.
    const SDL_Rect r = Bounds(c.quad);
    const SDL_Rect screen{0, 0, output_.x, output_.y};
    SDL_Rect covered{0, 0, 0, 0};
    if (SDL_IntersectRect(&r, &screen, &covered) != SDL_TRUE) return false;
    if (c.clip.on && SDL_IntersectRect(&covered, &c.clip.rect, &covered) != SDL_TRUE) {
        return false;
    }
    return SDL_RectEquals(&covered, &screen) == SDL_TRUE;
}

// Searches from the top down, so the highest cover decides and everything before it goes, while
// the cover itself stays. The lowest command is not tested, as nothing lies under it.
void SceneRenderer::DropHidden() {
    if (!shortcuts_) return;
    // What lies under an opaque picture covering the whole screen (a farm's background over
    // the side meadow) would be drawn only to be overwritten.
    for (size_t i = commands_.size(); i-- > 1;) {
        if (!CoversScreen(commands_[i])) continue;
        commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// The pixels a command may touch. FindChangedArea redraws by it and Run skips commands by it, so a
// rectangle that is too small would leave stale pixels behind. A command clipped away entirely
// gets an empty one, which meets no area.
SDL_Rect SceneRenderer::Footprint(const DrawCommand& c) const {
    SDL_Rect r = Bounds(c.quad);
    // Antialiased and resampled edges may reach a pixel beyond.
    r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    if (c.clip.on) {
        SDL_Rect inside{0, 0, 0, 0};
        if (SDL_IntersectRect(&r, &c.clip.rect, &inside) != SDL_TRUE) return {0, 0, 0, 0};
        r = inside;
    }
    return r;
}

// Gives the part of a radial fill that differs when only its amount has moved. Nullopt means it
// cannot be narrowed down and the caller must redraw both footprints; an empty rectangle means
// that nothing visible changed.
std::optional<SDL_Rect> SceneRenderer::SweptPart(const DrawCommand& before,
                                                 const DrawCommand& now) const {
    // A countdown pie drawn in quarters, as in Run, that has moved on and nothing else.
    if (!software_ || !shortcuts_ || now.kind != DrawCommand::RadialFill) return std::nullopt;
    // With the new amount put into the old command, operator== checks that all the rest is the
    // same.
    DrawCommand moved = before;
    moved.amount = now.amount;
    if (!(moved == now)) return std::nullopt;
    std::optional<SDL_Rect> part =
        Drawing::RadialFillChange(now.texture, now.quad, before.amount, now.amount, now.flag,
                                  static_cast<RadialOrigin>(now.origin));
    if (part && now.clip.on && SDL_IntersectRect(&*part, &now.clip.rect, &*part) != SDL_TRUE) {
        *part = {0, 0, 0, 0};
    }
    return part;
}

// Compares the new commands with the last drawn ones position by position and leaves the
// rectangles to redraw in `changedParts_` and the one around them in `changed_`. `partial_` stays
// false when the whole frame must be drawn: the first time, when the number of commands or the
// font faces changed, or when too much did.
void SceneRenderer::FindChangedArea() {
    partial_ = false;
    changedParts_.clear();
    changed_ = {0, 0, 0, 0};
    // A new face redraws every text, even where a freed picture's address came back.
    if (!executedOnce_ || commands_.size() != executed_.size() ||
        text_.Fonts().FaceChanges() != executedFaces_) {
        return;
    }
    const SDL_Rect screen{0, 0, output_.x, output_.y};
    auto area = [](const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; };
    // Past this many separate rectangles, one around them all.
    constexpr size_t kMostParts = 12;
    auto add = [&](SDL_Rect r) {
        SDL_Rect inside{0, 0, 0, 0};
        if (r.w <= 0 || r.h <= 0 || SDL_IntersectRect(&r, &screen, &inside) != SDL_TRUE) return;
        r = inside;
        // Joined with every rectangle it overlaps, or lies so near that one rectangle around
        // both costs about as much to redraw.
        for (bool joined = true; joined;) {
            joined = false;
            for (size_t i = 0; i < changedParts_.size(); ++i) {
                SDL_Rect both{0, 0, 0, 0};
                // Near means that the rectangle around both is at most 1.25 times their areas
                // together. Two 10x10 squares 4 pixels apart give 24x10, and 240 * 4 = 960 is
                // within 200 * 5 = 1000; at 6 pixels apart 1040 is not, and they stay separate.
                SDL_UnionRect(&changedParts_[i], &r, &both);
                if (SDL_HasIntersection(&changedParts_[i], &r) == SDL_TRUE ||
                    area(both) * 4 <= (area(changedParts_[i]) + area(r)) * 5) {
                    // The grown rectangle may now touch parts already passed, so the search starts
                    // over. Each join takes one part out of the list, so it comes to an end.
                    r = both;
                    changedParts_.erase(changedParts_.begin() + static_cast<std::ptrdiff_t>(i));
                    joined = true;
                    break;
                }
            }
        }
        changedParts_.push_back(r);
        if (changedParts_.size() > kMostParts) {
            SDL_Rect all = changedParts_.front();
            for (const SDL_Rect& p : changedParts_) SDL_UnionRect(&all, &p, &all);
            // The list goes on from this single rectangle, and later ones are joined to it or
            // added beside it as before.
            changedParts_.assign(1, all);
        }
    };
    for (size_t i = 0; i < commands_.size(); ++i) {
        if (commands_[i] == executed_[i]) continue;
        if (const std::optional<SDL_Rect> swept = SweptPart(executed_[i], commands_[i])) {
            add(*swept);
            continue;
        }
        // Both places count: the old one must lose what was drawn there, and the new one must gain
        // it.
        add(Footprint(executed_[i]));
        add(Footprint(commands_[i]));
    }
    int64_t changed = 0;
    for (const SDL_Rect& p : changedParts_) {
        changed += area(p);
        if (changed_.w <= 0) {
            changed_ = p;
        } else {
            SDL_UnionRect(&changed_, &p, &changed_);
        }
    }
    // Beyond a third of the screen, one whole frame costs about as much.
    if (changed * 3 > area(screen)) {
        changedParts_.clear();
        changed_ = {0, 0, 0, 0};
        return;
    }
    // Also reached with no parts at all, when the lists are equal or differ only off screen.
    // `partial_` with an empty list means there is nothing to redraw.
    partial_ = true;
}

// Draws the world into a texture of its own and returns the pixels, with the renderer's target and
// scale and the record of the last frame put back. Nullopt when the texture cannot be made or
// read. It uses `commands_` and the changed areas itself, so it must not come between a Prepare
// and its Execute.
std::optional<RgbPicture> SceneRenderer::RenderView(const engine::World& world, int width,
                                                    int height, SDL_Color background) {
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        LogError(std::string("view not drawn: ") + SDL_GetError());
        return std::nullopt;
    }
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // Execute records what it draws as the last frame. Without this copy the next Prepare would
    // compare against a view that the window never showed.
    const std::vector<DrawCommand> drawn = executed_;
    const bool drawnOnce = executedOnce_;
    const int drawnFaces = executedFaces_;
    // Worked out at the window's size (a target would cut the screen to its own), then
    // drawn scaled into the target.
    Prepare(world);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);
    // The whole screen, scaled down to the picture.
    if (outW > 0 && outH > 0) {
        // A 1280x720 window drawn into 320x180 gets the scale 0.25 both ways. Other proportions
        // stretch the picture, as each direction has its own scale.
        SDL_RenderSetScale(renderer_, static_cast<float>(width) / outW,
                           static_cast<float>(height) / outH);
    }
    Execute();
    // Must be read while the texture is still the target, before the window or the kept picture
    // takes its place.
    SDL_Surface* pixels = ReadPixels(renderer_);
    SDL_RenderSetScale(renderer_, scaleX, scaleY);
    SDL_SetRenderTarget(renderer_, before);
    SDL_DestroyTexture(target);
    executed_ = drawn;
    executedOnce_ = drawnOnce;
    executedFaces_ = drawnFaces;
    if (!pixels) return std::nullopt;

    RgbPicture picture{pixels->w, pixels->h, {}};
    picture.rgb.resize(static_cast<size_t>(pixels->w) * pixels->h * 3);
    // Source rows lie `pitch` bytes apart with four bytes a pixel, the result is packed with
    // three, and the fourth byte is dropped. In a picture 100 wide, pixel (2, 1) goes to byte (100
    // + 2) * 3 = 306.
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x) {
            uint8_t* out = &picture.rgb[(static_cast<size_t>(y) * pixels->w + x) * 3];
            out[0] = row[x * 4];
            out[1] = row[x * 4 + 1];
            out[2] = row[x * 4 + 2];
        }
    }
    SDL_FreeSurface(pixels);
    return picture;
}

// Draws the commands Prepare left, all of them or only within `area`, and records them as drawn.
// No background is painted here, and with an area the picture drawn into must still hold the last
// frame everywhere else.
void SceneRenderer::Execute(const SDL_Rect* area) {
    area_ = area ? std::optional<SDL_Rect>(*area) : std::nullopt;
    Run();
    Executed();
}

// Redraws several areas of one prepared frame, each with its background where that can be seen.
// Run goes over the same commands once per area, so Executed, which empties them, may come only
// after the last.
void SceneRenderer::ExecuteIn(const std::vector<SDL_Rect>& areas, SDL_Color background) {
    footprints_.clear();
    // Worked out once for all areas; Run uses them when their number matches that of the commands.
    for (const DrawCommand& c : commands_) footprints_.push_back(Footprint(c));
    for (const SDL_Rect& area : areas) {
        // What the first picture drawn there covers whole and opaque needs no background.
        bool covered = false;
        for (size_t i = 0; i < commands_.size(); ++i) {
            if (SDL_HasIntersection(&footprints_[i], &area) != SDL_TRUE) continue;
            const DrawCommand& c = commands_[i];
            SDL_Rect drawn = Bounds(c.quad);
            if (c.clip.on) SDL_IntersectRect(&drawn, &c.clip.rect, &drawn);
            SDL_Rect inside{0, 0, 0, 0};
            covered = c.kind == DrawCommand::Copy && c.texture && c.opaque && c.tint.a == 255 &&
                      SDL_IntersectRect(&drawn, &area, &inside) == SDL_TRUE &&
                      SDL_RectEquals(&inside, &area) == SDL_TRUE;
            // Only the lowest command touching the area is asked. If it does not cover the area,
            // the background is painted even when a picture further up would hide it.
            break;
        }
        if (!covered) {
            SDL_RenderSetClipRect(renderer_, &area);
            SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b,
                                   background.a);
            // Written over the old pixels, because blending a background that is not opaque would
            // let the last frame show through.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        }
        // Run empties `area_` when it is done, so it is set again for each round.
        area_ = area;
        Run();
    }
    // Left in place, they could match a later list by mere number and make Run skip commands by
    // the wrong rectangles.
    footprints_.clear();
    Executed();
}

// Draws the commands in order, cut to `area_` when one is set. It leaves the clip off and `area_`
// empty but keeps the list, which is what lets ExecuteIn call it again and again.
void SceneRenderer::Run() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // `applied_` mirrors the renderer's clip. Both are reset together, or ApplyClip would take a
    // clip for set that is not.
    applied_ = {};
    // Band seams could open when the whole output is scaled (a view picture).
    float scaleX = 1;
    float scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    const bool bandedCopies = software_ && shortcuts_ && scaleX == 1 && scaleY == 1;
    const bool known = footprints_.size() == commands_.size();
    for (size_t i = 0; i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        if (area_) {
            const SDL_Rect footprint = known ? footprints_[i] : Footprint(c);
            if (SDL_HasIntersection(&footprint, &*area_) != SDL_TRUE) continue;
        }
        ApplyClip(c.clip);
        // Used for Copy and TextCopy, which are collected only from upright quads; the other kinds
        // draw from the quad itself.
        const SDL_FRect rect{c.quad.topLeft.x, c.quad.topLeft.y,
                             c.quad.topRight.x - c.quad.topLeft.x,
                             c.quad.bottomLeft.y - c.quad.topLeft.y};
        switch (c.kind) {
            case DrawCommand::Copy:
                if (bandedCopies && CopyInBands(c, rect)) break;
                // Opaque pictures at full alpha overwrite what is below: no blending needed.
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, c.opaque && c.tint.a == 255
                                                           ? SDL_BLENDMODE_NONE
                                                           : SDL_BLENDMODE_BLEND);
                }
                Drawing::Image(renderer_, c.texture, rect, c.tint);
                // The same texture may come up again in a kind for which no mode is set here, so
                // it goes back to blending.
                if (c.texture && c.opaque) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                break;
            case DrawCommand::Geometry:
                Drawing::Image(renderer_, c.texture, c.quad, c.tint);
                break;
            case DrawCommand::HorizontalFill:
                Drawing::HorizontalFill(renderer_, c.texture, c.quad, c.tint, c.amount, c.flag);
                break;
            case DrawCommand::VerticalFill:
                Drawing::VerticalFill(renderer_, c.texture, c.quad, c.tint, c.amount, c.flag);
                break;
            case DrawCommand::RadialFill:
                Drawing::RadialFill360(renderer_, c.texture, c.quad, c.tint, c.amount, c.flag,
                                       static_cast<RadialOrigin>(c.origin),
                                       software_ && shortcuts_);
                break;
            case DrawCommand::TextCopy:
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, c.tint.a);
                SDL_RenderCopyF(renderer_, c.texture, nullptr, &rect);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    applied_ = {};
    area_.reset();
}

// Makes the drawn list the one the next Prepare compares with. The swap leaves the older list's
// memory to the next collection.
void SceneRenderer::Executed() {
    executed_.swap(commands_);
    commands_.clear();
    executedOnce_ = true;
    executedFaces_ = text_.Fonts().FaceChanges();
}

// Sets the wanted clip, cut to the area being redrawn, and leaves the renderer alone when that
// clip is already in force.
void SceneRenderer::ApplyClip(const Clip& wanted) {
    Clip clip = wanted;
    if (area_) {
        // Only the area being redrawn is touched.
        SDL_Rect inside{0, 0, 0, 0};
        if (!clip.on) {
            inside = *area_;
        } else if (SDL_IntersectRect(&clip.rect, &*area_, &inside) != SDL_TRUE) {
            // Where the two do not meet, the clip stays on with an empty rectangle; switching it
            // off would let the command draw over the whole output.
            inside = {0, 0, 0, 0};
        }
        clip.on = true;
        clip.rect = inside;
    }
    if (clip.on == applied_.on &&
        (!clip.on || SDL_RectEquals(&clip.rect, &applied_.rect) == SDL_TRUE)) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, clip.on ? &clip.rect : nullptr);
    applied_ = clip;
}

// Callers ask this before they look for a texture, so that nothing is rasterised, laid out or
// uploaded for what lies outside the clip or the screen. Each refusal is counted in the
// statistics.
bool SceneRenderer::Visible(const Quad& quad, const Clip& clip) {
    const SDL_Rect bounds = Bounds(quad);
    const SDL_Rect area = clip.on ? clip.rect : SDL_Rect{0, 0, output_.x, output_.y};
    if (SDL_HasIntersection(&bounds, &area) == SDL_TRUE) return true;
    ++stats_.culled;
    return false;
}

// Adds the commands of an object and then those of its children in order, so children lie over
// their parent and later siblings over earlier ones. The clip is passed by value: a mask narrows
// it for this object's children, while its own graphics and its siblings keep the outer one.
void SceneRenderer::CollectTree(engine::GameObject& object, const engine::Placement& placement,
                                const engine::Canvas& canvas, Clip clip) {
    if (!object.activeInHierarchy()) return;
    // Worked out once here, handed to the graphics and (as the parent's) to the children.
    std::optional<Quad> quad;
    // Worked out on first use, as an object without graphics or an active mask never needs it.
    auto screenQuad = [&]() -> const Quad& {
        if (!quad) quad = ScreenQuad(placement, canvas);
        return *quad;
    };
    const float pixelsPerUnit = canvas.scaleFactor() * std::fabs(placement.scale.x);
    const engine::RectMask2D* mask = nullptr;
    for (size_t i = 0; i < object.componentCount(); ++i) {
        engine::Component* c = object.component(i);
        const Kind kind = KindOf(*c);
        if (kind == Kind::Mask) {
            // The first mask decides, enabled or not.
            if (!mask) mask = static_cast<const engine::RectMask2D*>(c);
            continue;
        }
        if (kind == Kind::Other || !c->isActiveAndEnabled() || !object.rectTransform()) continue;
        if (kind == Kind::Image) {
            CollectImage(*static_cast<const engine::Image*>(c), screenQuad(), clip);
        } else if (kind == Kind::Text || kind == Kind::HyperText) {
            CollectText(*static_cast<const engine::Text*>(c), screenQuad(), pixelsPerUnit, clip,
                        kind == Kind::HyperText);
        } else {
            CollectVideo(*static_cast<const engine::VideoPlayer*>(c), screenQuad(), clip);
        }
    }
    if (object.childCount() == 0) return;
    if (mask && mask->isActiveAndEnabled() && object.rectTransform()) {
        // Clips are upright rectangles, so a turned mask cuts to the rectangle around it.
        const SDL_Rect bounds = Bounds(screenQuad());
        SDL_Rect inside = bounds;
        // Where the mask and the outer clip do not meet, nothing below this object can be seen and
        // the whole branch is skipped.
        if (clip.on && SDL_IntersectRect(&clip.rect, &bounds, &inside) != SDL_TRUE) return;
        if (inside.w <= 0 || inside.h <= 0) return;
        clip.on = true;
        clip.rect = inside;
    }
    for (size_t i = 0; i < object.childCount(); ++i) {
        engine::GameObject& child = *object.child(i);
        // The call would return at once for an inactive child; asking here also spares working out
        // its placement.
        if (!child.activeInHierarchy()) continue;
        CollectTree(child, placement.Child(child), canvas, clip);
    }
}

// The component stores its kind plus one, which leaves 0 to mean not worked out yet: the kind with
// number 2 is kept as 3.
SceneRenderer::Kind SceneRenderer::KindOf(const engine::Component& component) {
    // Worked out once per type and kept with each component: a chain of failing casts for
    // every component of every object was a fifth of an idle frame.
    if (component.drawKind != 0) return static_cast<Kind>(component.drawKind - 1);
    const std::type_info* type = &typeid(component);
    if (auto it = kinds_.find(type); it != kinds_.end()) {
        component.drawKind = static_cast<uint8_t>(static_cast<int>(it->second) + 1);
        return it->second;
    }
    Kind kind = Kind::Other;
    if (dynamic_cast<const engine::Image*>(&component)) {
        kind = Kind::Image;
    } else if (dynamic_cast<const engine::HyperText*>(&component)) {
        // Must be tested before Text, from which it derives. Taken for a plain text, it would be
        // given a memo that does not notice changed ranges.
        kind = Kind::HyperText;
    } else if (dynamic_cast<const engine::Text*>(&component)) {
        kind = Kind::Text;
    } else if (dynamic_cast<const engine::VideoPlayer*>(&component)) {
        kind = Kind::Video;
    } else if (dynamic_cast<const engine::RectMask2D*>(&component)) {
        kind = Kind::Mask;
    }
    kinds_.emplace(type, kind);
    component.drawKind = static_cast<uint8_t>(static_cast<int>(kind) + 1);
    return kind;
}

// Fills in the texture, opacity and solid part for the picture at `w` by `h` pixels. While file,
// size and greyness match the memo and the cache can still give the held texture, nothing is
// looked up by file name. The image must have a sprite.
void SceneRenderer::FindPicture(const engine::Image& image, int w, int h, bool grey,
                                DrawCommand& c) {
    const std::string& file = image.sprite->file.native();
    c.memo = imageMemos_.SlotOf(image);
    ImageMemo& memo = imageMemos_[c.memo];
    if (memo.w == w && memo.h == h && memo.grey == grey && memo.file == file) {
        if (SDL_Texture* held = textures_.Reuse(memo.held)) {
            c.texture = held;
            c.opaque = memo.opaque;
            c.solid = memo.solid;
            return;
        }
    }
    c.texture = textures_.Get(file, w, h, grey, memo.held);
    c.opaque = textures_.IsOpaque(c.texture);
    c.solid = textures_.SolidPart(c.texture);
    if (memo.file != file) memo.file = file;
    memo.w = w;
    memo.h = h;
    memo.grey = grey;
    memo.opaque = c.opaque;
    memo.solid = c.solid;
    // The tinted copy belonged to the earlier lookup; emptying this makes UseTintedCopies ask for
    // a new one.
    memo.tintedHeld = {};
}

// Turns an image into at most one command. Transparent or unseen images end early; the rest are
// fitted to the picture's shape, put on whole pixels when upright, given a texture, and sorted by
// the way they are filled. An image without a sprite keeps no texture and is drawn as a plain
// colour.
void SceneRenderer::CollectImage(const engine::Image& image, const Quad& screenQuad,
                                 const Clip& clip) {
    const bool grey = image.material == engine::MaterialKind::Grey;
    SDL_Color tint = ToSdlColor(image.color);
    if (grey) tint = Grey(tint);
    if (tint.a == 0) return;
    Quad quad = screenQuad;
    if (!Visible(quad, clip)) return;

    float width = Distance(quad.topLeft, quad.topRight);
    float height = Distance(quad.topLeft, quad.bottomLeft);
    const bool filled = image.type == engine::ImageType::Filled;
    if (image.preserveAspect && image.sprite && !filled && width > 0 && height > 0 &&
        image.sprite->nativeSize.x > 0 && image.sprite->nativeSize.y > 0) {
        // Fit the picture's shape inside the rectangle, centred.
        const float aspect = image.sprite->nativeSize.x / image.sprite->nativeSize.y;
        float u = 1;
        float v = 1;
        // The direction with room to spare is narrowed. A square picture in a 200x100 box gets u =
        // 0.5 and v = 1, so SubQuad keeps the box from 0.25 to 0.75 across.
        if (width / height > aspect) {
            u = height * aspect / width;
        } else {
            v = width / aspect / height;
        }
        quad = SubQuad(quad, (1 - u) / 2, (1 - v) / 2, (1 + u) / 2, (1 + v) / 2);
        width *= u;
        height *= v;
    }
    DrawCommand c;
    c.clip = clip;
    c.tint = tint;
    c.quad = quad;
    ++stats_.images;
    // An upright picture is drawn on whole pixels, from a raster of exactly that size: a
    // 1:1 copy is sharper and much cheaper than a scaled one.
    const bool upright = !filled && quad.Upright();
    int rasterW = static_cast<int>(std::lround(width));
    int rasterH = static_cast<int>(std::lround(height));
    if (upright) {
        const SDL_FRect r = AsRect(quad);
        const float x0 = std::round(r.x);
        const float y0 = std::round(r.y);
        // The edges are rounded, not the size, so that neighbours sharing an edge still meet
        // without a gap. From 10.4 to 20.6 becomes 10 to 21, a width of 11, although 10.2 by
        // itself would round to 10.
        const float w = std::round(r.x + r.w) - x0;
        const float h = std::round(r.y + r.h) - y0;
        c.quad = Quad::FromRect({x0, y0, w, h});
        rasterW = static_cast<int>(w);
        rasterH = static_cast<int>(h);
    }
    if (image.sprite) {
        // Rounding can leave a very thin picture without a single pixel, and then there is no
        // raster to ask for.
        if (rasterW <= 0 || rasterH <= 0) return;
        FindPicture(image, rasterW, rasterH, grey, c);
        const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        // Upright copies and upright countdown pies (drawn as copies of their quarters).
        const bool copied =
            upright ||
            (filled && image.fillMethod == engine::FillMethod::Radial360 && quad.Upright());
        // May be drawn from a tinted copy (UseTintedCopies).
        c.tintable = software_ && shortcuts_ && copied && !white;
    }
    if (!filled) {
        c.kind = upright ? DrawCommand::Copy : DrawCommand::Geometry;
        if (upright && c.texture) {
            // A picture kept at its own size (a PNG) is copied 1:1 when within a pixel of it.
            int tw = 0;
            int th = 0;
            SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
            SDL_FRect r{c.quad.topLeft.x, c.quad.topLeft.y, c.quad.topRight.x - c.quad.topLeft.x,
                        c.quad.bottomLeft.y - c.quad.topLeft.y};
            // The left and top edges stay, so only the right or bottom one moves, by a pixel at
            // most: a rectangle 63 wide takes the width of a texture of 64. CopyInBands also
            // depends on this exact match.
            if (std::fabs(r.w - tw) <= 1) r.w = static_cast<float>(tw);
            if (std::fabs(r.h - th) <= 1) r.h = static_cast<float>(th);
            c.quad = Quad::FromRect(r);
        }
        commands_.push_back(c);
        return;
    }
    c.amount = image.fillAmount();
    switch (image.fillMethod) {
        case engine::FillMethod::Horizontal:
            c.kind = DrawCommand::HorizontalFill;
            // Only origin 1 clears the flag; any other value is treated like 0.
            c.flag = image.fillOrigin != 1;
            break;
        case engine::FillMethod::Vertical:
            c.kind = DrawCommand::VerticalFill;
            c.flag = image.fillOrigin != 1;
            break;
        case engine::FillMethod::Radial360:
            c.kind = DrawCommand::RadialFill;
            c.flag = image.fillClockwise;
            // Run casts this number to RadialOrigin without a check, so it is kept within 0 to 3
            // here; 7 becomes 3.
            c.origin = std::clamp(image.fillOrigin, 0, 3);
            break;
    }
    commands_.push_back(c);
}

// Adds a text as one image. What shapes the block is kept in a memo, and while it all matches and
// the text cache can still give the image, the fitting is skipped. A clickable text has no memo
// and is fitted each time it is collected.
void SceneRenderer::CollectText(const engine::Text& text, const Quad& quad, float pixelsPerUnit,
                                const Clip& clip, bool hyper) {
    if (text.drawnRuns().empty() || text.color.a <= 0) return;
    if (!Visible(quad, clip)) return;
    const float boxW = Distance(quad.topLeft, quad.topRight);
    const float boxH = Distance(quad.topLeft, quad.bottomLeft);
    if (boxW <= 0 || boxH <= 0) return;
    // The block a text is drawn as follows from these alone (a clickable text's ranges aside).
    TextMemo* memo = hyper ? nullptr : &textMemos_[textMemos_.SlotOf(text)];
    // Whatever BlockFor and FitBlock read from the text must either change its revision or be
    // compared here, or an outdated image stays on screen. The numbers are compared exactly: a
    // tiny difference costs one more fitting and nothing else.
    const bool held =
        memo && memo->revision == text.revision() && memo->fontSize == text.fontSize &&
        memo->alignment == static_cast<int>(text.alignment) && memo->color.r == text.color.r &&
        memo->color.g == text.color.g && memo->color.b == text.color.b &&
        memo->color.a == text.color.a && memo->material == static_cast<int>(text.material) &&
        memo->pixelsPerUnit == pixelsPerUnit && memo->boxWidth == boxW && memo->boxHeight == boxH;
    const TextImage* found = held ? text_.Reuse(memo->held) : nullptr;
    // With a held image no block is built, so the alpha comes from the memo.
    Uint8 alpha = found ? memo->alpha : 0;
    if (!found) {
        const TextBlock block = FitBlock(text, pixelsPerUnit, boxW, boxH);
        alpha = block.color.a;
        if (memo) {
            found = &text_.Get(block, memo->held);
            memo->revision = text.revision();
            memo->fontSize = text.fontSize;
            memo->alignment = static_cast<int>(text.alignment);
            memo->color = text.color;
            memo->material = static_cast<int>(text.material);
            memo->pixelsPerUnit = pixelsPerUnit;
            memo->boxWidth = boxW;
            memo->boxHeight = boxH;
            memo->alpha = alpha;
        } else {
            found = &text_.Get(block);
        }
    }
    const TextImage& image = *found;
    if (!image.texture) return;
    const SDL_FPoint at = PlaceText(image, boxW, boxH, text.alignment);
    ++stats_.texts;
    DrawCommand c;
    c.clip = clip;
    c.texture = image.texture;
    // The colours are already in the image, so only the alpha goes along.
    c.tint = {255, 255, 255, alpha};
    if (quad.Upright()) {
        // Whole pixels keep the glyphs crisp.
        c.kind = DrawCommand::TextCopy;
        // The place is rounded but the size is the image's own, which makes it a 1:1 copy.
        c.quad =
            Quad::FromRect({std::round(quad.topLeft.x + at.x), std::round(quad.topLeft.y + at.y),
                            static_cast<float>(image.width), static_cast<float>(image.height)});
    } else {
        c.kind = DrawCommand::Geometry;
        // The place in pixels becomes a share of the box, so the image turns with it. An image 50
        // wide at x 25 in a box 100 wide spans 0.25 to 0.75; one that overflows goes below 0 or
        // above 1.
        c.quad = SubQuad(quad, at.x / boxW, at.y / boxH, (at.x + image.width) / boxW,
                         (at.y + image.height) / boxH);
    }
    commands_.push_back(c);
}

// Keeps one texture per player, made anew when the frame size changes and filled only when the
// frame index has moved. Null while there is no usable frame or no texture can be made.
SDL_Texture* SceneRenderer::VideoTexture(const engine::VideoPlayer& video) {
    const VideoFrame* frame = video.frame();
    if (!frame || frame->width <= 0 || frame->height <= 0) return nullptr;
    auto slot = std::find_if(videos_.begin(), videos_.end(),
                             [&](const VideoSlot& s) { return s.player.Get() == &video; });
    if (slot == videos_.end()) {
        videos_.push_back(
            {engine::Ref<engine::VideoPlayer>(const_cast<engine::VideoPlayer*>(&video)), nullptr, 0,
             0, 0});
        slot = videos_.end() - 1;
    }
    if (!slot->texture || slot->width != frame->width || slot->height != frame->height) {
        SDL_DestroyTexture(slot->texture);
        slot->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, frame->width, frame->height);
        slot->width = frame->width;
        slot->height = frame->height;
        // The new texture is still empty; after this reset any index other than 0 counts as new
        // and fills it.
        slot->frameIndex = 0;
        if (!slot->texture) return nullptr;
        SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
    }
    if (slot->frameIndex != video.frameIndex()) {
        // Rows follow each other without gaps at four bytes a pixel, so a frame 320 wide has 1280
        // bytes a row.
        SDL_UpdateTexture(slot->texture, nullptr, frame->rgba.data(), frame->width * 4);
        slot->frameIndex = video.frameIndex();
    }
    return slot->texture;
}

// Adds the player's current frame as one command, stretched over the rectangle, fitted inside it,
// or covering it with the overflow cut off. Unlike an image it has no tint and is not moved to
// whole pixels.
void SceneRenderer::CollectVideo(const engine::VideoPlayer& video, const Quad& screenQuad,
                                 const Clip& clip) {
    const VideoFrame* frame = video.frame();
    if (!frame || frame->width <= 0 || frame->height <= 0) return;
    Quad quad = screenQuad;
    if (!Visible(quad, clip)) return;
    SDL_Texture* texture = VideoTexture(video);
    if (!texture) return;
    const float width = Distance(quad.topLeft, quad.topRight);
    const float height = Distance(quad.topLeft, quad.bottomLeft);
    DrawCommand c;
    c.clip = clip;
    c.texture = texture;
    // The texture stays the same object from frame to frame, so without the index operator== would
    // take a new video frame for no change.
    c.version = video.frameIndex();
    c.kind = quad.Upright() ? DrawCommand::Copy : DrawCommand::Geometry;
    if (video.aspectRatio != engine::VideoAspectRatio::Stretch && width > 0 && height > 0) {
        const float aspect = static_cast<float>(frame->width) / static_cast<float>(frame->height);
        float u = 1;
        float v = 1;
        // FitInside narrows the direction with room to spare; covering widens the other. A frame
        // twice as wide as high in a 300x100 box gets u = 200 / 300 when fitted inside, but v =
        // 1.5 when covering, which spans -0.25 to 1.25 of the box's height.
        const bool wider = width / height > aspect;
        if (video.aspectRatio == engine::VideoAspectRatio::FitInside) {
            (wider ? u : v) = wider ? height * aspect / width : width / aspect / height;
        } else {
            (wider ? v : u) = wider ? width / aspect / height : height * aspect / width;
            // Cut to the rectangle: the overflow lies outside it.
            Clip inside = clip;
            // Taken before the quad grows below, so these are still the bounds of the rectangle
            // itself.
            SDL_Rect bounds = Bounds(quad);
            if (inside.on) {
                // Visible has already shown that the two overlap, so the result is not empty.
                SDL_IntersectRect(&clip.rect, &bounds, &inside.rect);
            } else {
                inside.on = true;
                inside.rect = bounds;
            }
            c.clip = inside;
        }
        quad = SubQuad(quad, (1 - u) / 2, (1 - v) / 2, (1 + u) / 2, (1 + v) / 2);
    }
    c.quad = quad;
    ++stats_.images;
    commands_.push_back(c);
}

}  // namespace zorbel
