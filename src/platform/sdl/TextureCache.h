#pragma once
// Pictures from PNG and SVG files, kept as textures. An SVG is rasterised at exactly the
// size it is drawn at (window pixels), so that it is copied 1:1 every frame; a size that
// keeps changing (a picture being animated) is drawn from the nearest raster already made
// until it settles. PNGs are kept at their own size. Textures are in the window's pixel
// format; pictures without any transparent pixel are marked opaque, so they can be drawn
// without blending. A missing or broken file is logged once and drawn as a placeholder.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zorbel {

class TextureCache {
public:
    // A size asked for in this many frames in a row gets a raster of its own.
    static constexpr int kSettleFrames = 2;
    // Rasters not drawn for this many frames are given back (the own size stays).
    static constexpr int64_t kUnusedFrames = 300;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw `path` at drawWidth x drawHeight pixels (0: own size, or the
    // other side's scale); `grey` gives a greyscale copy. Never null: the placeholder stands
    // in for bad files.
    SDL_Texture* Get(const std::string& path, int drawWidth = 0, int drawHeight = 0,
                     bool grey = false);
    // A raster found by Get or Tinted, held by a caller that draws the same picture every
    // frame: Reuse gives it back (and counts it drawn) without looking it up again, while no
    // raster has been given back since.
    struct Held {
        const void* entry = nullptr;
        uint64_t generation = 0;
    };
    SDL_Texture* Get(const std::string& path, int drawWidth, int drawHeight, bool grey, Held& held);
    SDL_Texture* Reuse(const Held& held);
    // A copy of the picture with `tint` (colour and alpha) multiplied in, to be drawn
    // untinted: a tinted picture is then copied as fast as a plain one. Null while the tint
    // has not held for kSettleFrames frames (a fading picture) or is still to be rasterised:
    // draw the plain picture with the tint then.
    SDL_Texture* Tinted(const std::string& path, int drawWidth, int drawHeight, bool grey,
                        SDL_Color tint, Held* held = nullptr);
    // The picture's own size (an SVG's declared size, read from its attributes); the
    // placeholder's for bad files.
    SDL_Point NativeSize(const std::string& path);
    // Whether the file loads (reads its size only, the first time).
    bool Loaded(const std::string& path);
    // A rectangle of the texture in which every pixel is fully opaque (the solid middle of a
    // rounded panel: the widest run of the middle row, as many rows up and down as it
    // holds); empty when there is none.
    SDL_Rect SolidPart(SDL_Texture* texture) const;
    // Whether every pixel of the texture is fully opaque.
    bool IsOpaque(SDL_Texture* texture) const;

    SDL_Texture* Placeholder() { return placeholder_; }
    bool IsPlaceholder(SDL_Texture* texture) const { return texture == placeholder_; }

    size_t TextureCount() const { return textures_.size(); }
    // How many files were decoded so far (tests check cache hits with it).
    int DecodeCount() const { return decodes_; }
    // Between these, pictures still to be rasterised are collected instead of made one by
    // one (Get gives the placeholder for them); EndBatch rasterises them all at once on
    // several threads and tells whether there were any (the frame is then collected again).
    void BeginBatch();
    bool EndBatch();
    // Once per frame: counts frames for settling sizes and gives back unused rasters.
    void EndFrame();
    void Clear();

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        bool probed = false;
        SDL_Point size{0, 0};
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    // path, width, height, grey, tint (RGBA packed)
    using Key = std::tuple<std::string, int, int, bool, Uint32>;
    static constexpr Uint32 kUntinted = 0xFFFFFFFF;
    struct Asked {
        int64_t lastFrame = -1;
        int frames = 0;
    };

    Source& Probe(const std::string& path);
    // Safe on any thread: touches nothing of the cache.
    static SDL_Surface* Decode(const std::string& path, const Source& source, int width, int height,
                               bool grey, Uint32 tint, std::string& error);
    // The width to rasterise an SVG at for drawing it width x height.
    static int RasterWidth(const Source& source, int width, int height);
    // A raster (RGBA32, taken) brought to its drawn size, greyed and tinted as asked.
    static SDL_Surface* Finish(SDL_Surface* rgba, const Source& source, int width, int height,
                               bool grey, Uint32 tint);
    SDL_Texture* Find(const std::string& path, int drawWidth, int drawHeight, bool grey,
                      Uint32 tint, Held* held = nullptr);
    // A decoded picture made ready to become a texture (safe on any thread): in the layout
    // it is to have, with its solid part found.
    struct Prepared {
        SDL_Surface* surface = nullptr;
        SDL_Rect solid{0, 0, 0, 0};
        bool opaque = false;
    };
    static Prepared Prepare(SDL_Surface* rgba, Uint32 format, Uint32 solidFormat);
    // Makes the texture of a prepared picture (or notes the failure) and keeps it; frees the
    // surface.
    SDL_Texture* Keep(const Key& key, const Prepared& prepared, const std::string& error);
    SDL_Texture* MakeTexture(const std::string& path, const Prepared& prepared);
    // The raster of the same picture whose size is nearest to w x h (counted as drawn), or
    // null.
    SDL_Texture* Nearest(const std::string& path, int w, int h, bool grey);

    SDL_Renderer* renderer_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    Uint32 solidFormat_ = SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<std::string, Source> sources_;
    std::map<Key, Entry> textures_;
    std::map<Key, Asked> asked_;
    struct Solid {
        SDL_Rect part{0, 0, 0, 0};
        bool whole = false;
    };
    std::unordered_map<SDL_Texture*, Solid> solid_;
    int64_t frame_ = 0;
    // Counts rasters given back (held ones may be gone).
    uint64_t generation_ = 1;
    int decodes_ = 0;
    struct Batch;
    std::unique_ptr<Batch> batch_;
    void Enqueue(const Key& key);
};

// Converts the surface's colours to grey in place (alpha kept); the surface must be RGBA32.
void MakeGrey(SDL_Surface* rgba);
// Multiplies the surface's colours and alpha by the tint in place; RGBA32.
void MakeTinted(SDL_Surface* rgba, SDL_Color tint);

}  // namespace zorbel
