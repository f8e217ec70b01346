#pragma once
// Draws the engine's widget tree with the SDL building blocks: the active canvases bottom
// first, each subtree depth-first in sibling order (later siblings on top), inactive objects
// skipped. Images draw their picture at the drawn pixel size (SVGs stay sharp), tinted,
// simple or filled, grey when their material says so; texts draw their runs at the canvas's
// scale, wrapped to their rectangle, from the text cache; a RectMask2D clips its
// descendants. Layout units become pixels through each root canvas.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/PngFile.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/sdl/ComponentMemos.h"
#include "platform/sdl/Drawing.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TextureCache.h"

namespace zorbel::engine {
class Canvas;
class Component;
class GameObject;
class Image;
struct Placement;
class Text;
class VideoPlayer;
class World;
}  // namespace zorbel::engine

namespace zorbel {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextRenderer& text, TextureCache& textures);
    // Takes the layout hook back when this renderer installed it.
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Prepare, then Execute.
    void Draw(const engine::World& world);
    // Works out what the frame draws; true when it differs from what Execute drew last
    // (a frame that looks the same need not be drawn again where the picture stays).
    bool Prepare(const engine::World& world);
    // Draws what Prepare worked out; with `area`, only what lies in it (the rest of the
    // target is left as it is).
    void Execute(const SDL_Rect* area = nullptr);
    // Draws what Prepare worked out in each of the areas only, each first cleared to
    // `background`.
    void ExecuteIn(const std::vector<SDL_Rect>& areas, SDL_Color background);
    // After Prepare: the part of the screen that differs from what Execute drew last, as
    // one rectangle around all of it (empty when nothing does). Null when the frame is new
    // throughout: the first one, a different set of drawing calls, or changes over much of
    // the screen.
    const SDL_Rect* ChangedArea() const { return partial_ ? &changed_ : nullptr; }
    // The same part as rectangles that do not overlap (far-apart changes, such as a counter
    // at the top and a countdown at the bottom, are not joined into one large area); null
    // where ChangedArea is.
    const std::vector<SDL_Rect>* ChangedAreas() const {
        return partial_ ? &changedParts_ : nullptr;
    }
    // The scene as it is now, drawn into a picture of width x height over `background`
    // (the window's picture and what the next Prepare compares with stay as they were).
    std::optional<RgbPicture> RenderView(const engine::World& world, int width, int height,
                                         SDL_Color background);

    // Clickable texts then find characters, and texts measure themselves, with this
    // renderer's glyph metrics.
    void InstallLayoutHook();
    // The byte offset in text() of the character at `fromTopLeft` (local units from the
    // rectangle's upper-left corner, y down), or -1; what the layout hook answers.
    int CharacterIndex(const engine::Text& text, engine::Vector2 fromTopLeft);

    // The text as it is drawn at `pixelsPerUnit`, wrapped to `widthPixels` (0: no wrapping),
    // with the colours of its clickable ranges.
    static TextBlock BlockFor(const engine::Text& text, float pixelsPerUnit, float widthPixels);
    // What is drawn: the text unwrapped when its lines fit `widthPixels`, else wrapped to it;
    // a best-fit text shrunk until it fits `heightPixels` too (0: any height).
    TextBlock FitBlock(const engine::Text& text, float pixelsPerUnit, float widthPixels,
                       float heightPixels = 0);
    // Pixels per layout unit of an object's graphics: its root canvas's scale times the
    // object's own scale. 1 outside any canvas.
    static float PixelsPerUnit(const engine::GameObject& object);

    // Drawing shortcuts of the software renderer (pictures hidden by an opaque full-screen
    // one left out, solid parts copied without blending, held tints multiplied into a copy)
    // are on; off, every picture is drawn plainly (tests compare the two).
    void UseShortcuts(bool on) { shortcuts_ = on; }

    struct Stats {
        int images = 0;
        int texts = 0;
        int culled = 0;  // graphics left out because they lay outside the clip
    };
    const Stats& LastFrame() const { return stats_; }

private:
    struct Clip {
        bool on = false;
        SDL_Rect rect{0, 0, 0, 0};
    };
    // One drawing call, with everything that decides its pixels.
    struct DrawCommand {
        enum Kind { Copy, Geometry, HorizontalFill, VerticalFill, RadialFill, TextCopy };
        Kind kind = Copy;
        Clip clip;
        Quad quad;
        SDL_Texture* texture = nullptr;
        SDL_Color tint{255, 255, 255, 255};
        float amount = 1;
        bool flag = false;  // fills: from left / bottom, or clockwise
        int origin = 0;
        uint64_t version = 0;        // video frames: which frame the texture holds
        bool opaque = false;         // the picture has no transparent pixel
        SDL_Rect solid{0, 0, 0, 0};  // a part of the texture that has none
        // While collecting: the image's memo slot (1-based; its picture and raster), and
        // whether a tinted copy of that may be drawn instead.
        uint32_t memo = 0;
        bool tintable = false;
        bool operator==(const DrawCommand& o) const;
    };
    // What a component is to the renderer, by its type (cached).
    enum class Kind : uint8_t { Other, Image, Text, HyperText, Video, Mask };
    Kind KindOf(const engine::Component& component);
    std::unordered_map<const std::type_info*, Kind> kinds_;
    // What each image and text drew last frame, with what decided it: a picture or text
    // drawn as before is taken from its cache without being looked up by its contents again.
    struct ImageMemo {
        std::string file;
        int w = 0;
        int h = 0;
        bool grey = false;
        TextureCache::Held held;
        bool opaque = false;
        SDL_Rect solid{0, 0, 0, 0};
        SDL_Color tint{255, 255, 255, 255};  // of the tinted copy held
        TextureCache::Held tintedHeld;
        bool tintedOpaque = false;
        SDL_Rect tintedSolid{0, 0, 0, 0};
    };
    struct TextMemo {
        uint64_t revision = 0;
        int fontSize = 0;
        int alignment = 0;
        engine::Color color;
        int material = 0;
        float pixelsPerUnit = 0;
        float boxWidth = 0;
        float boxHeight = 0;
        TextRenderer::Held held;
        Uint8 alpha = 0;
    };
    ComponentMemos<ImageMemo> imageMemos_;
    ComponentMemos<TextMemo> textMemos_;
    // Sets the command's texture (and what is known of it) for the picture drawn at w x h.
    void FindPicture(const engine::Image& image, int w, int h, bool grey, DrawCommand& c);
    // `placement`: the object's, worked out from its parent's on the way down.
    void CollectTree(engine::GameObject& object, const engine::Placement& placement,
                     const engine::Canvas& canvas, Clip clip);
    void CollectImage(const engine::Image& image, const Quad& screenQuad, const Clip& clip);
    void CollectText(const engine::Text& text, const Quad& screenQuad, float pixelsPerUnit,
                     const Clip& clip, bool hyper);
    void CollectVideo(const engine::VideoPlayer& video, const Quad& screenQuad, const Clip& clip);
    // The player's streaming texture holding its current frame (made or refilled as needed).
    SDL_Texture* VideoTexture(const engine::VideoPlayer& video);
    void ApplyClip(const Clip& clip);
    // Whether the quad reaches into the clip (or the screen); counts those that do not.
    bool Visible(const Quad& quad, const Clip& clip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    bool shortcuts_ = true;
    TextRenderer& text_;
    TextureCache& textures_;
    SDL_Point output_{0, 0};
    Clip applied_;                       // the clip the renderer has now
    std::optional<SDL_Rect> area_;       // while Execute redraws only part of the screen
    std::vector<DrawCommand> commands_;  // prepared
    std::vector<DrawCommand> executed_;  // drawn last
    bool executedOnce_ = false;
    int executedFaces_ = 0;  // the font's face changes when executed_ was drawn
    bool partial_ = false;
    SDL_Rect changed_{0, 0, 0, 0};
    std::vector<SDL_Rect> changedParts_;
    std::vector<SDL_Rect> footprints_;  // of commands_, while ExecuteIn draws
    // Draws the prepared commands that reach into area_ (all of them without it).
    void Run();
    // After drawing: what was drawn becomes what the next Prepare compares with.
    void Executed();
    // Where the command draws on screen, inside its clip.
    SDL_Rect Footprint(const DrawCommand& c) const;
    void FindChangedArea();
    // Where a command that changed only in part differs from what was drawn (a countdown
    // pie's step), or nullopt when its whole footprint may.
    std::optional<SDL_Rect> SweptPart(const DrawCommand& before, const DrawCommand& now) const;
    // Draws a 1:1 copy as its plain solid part and the blended rest around it; false when
    // the command is not one for that.
    bool CopyInBands(const DrawCommand& c, const SDL_FRect& rect);
    // Draws the tinted pictures that are seen from tinted copies where these are ready.
    void UseTintedCopies();
    // Leaves out the commands an opaque full-screen picture drawn later hides.
    void DropHidden();
    // Whether the command draws an opaque picture or colour over the whole screen.
    bool CoversScreen(const DrawCommand& c) const;
    std::vector<std::pair<size_t, size_t>> canvasBlocks_;  // while collecting, top canvas first
    std::vector<DrawCommand> ordered_;
    Stats stats_;
    struct VideoSlot {
        engine::Ref<engine::VideoPlayer> player;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t frameIndex = 0;
    };
    std::vector<VideoSlot> videos_;
};

}  // namespace zorbel
