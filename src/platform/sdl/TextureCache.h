#pragma once
// Pictures from PNG and SVG files, loaded once and kept as textures. SVGs are rasterised
// at the size they are drawn (in width buckets), PNGs at their own size. A missing or broken
// file is logged once and drawn as a visible placeholder.
#include <SDL.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace zorbel {

class TextureCache {
public:
    // SVGs are rasterised at a width rounded up to a multiple of this.
    static constexpr int kSvgBucket = 32;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture to draw `path` at about drawWidth x drawHeight pixels (0: own size);
    // `grey` gives a greyscale copy. Never null: the placeholder stands in for bad files.
    SDL_Texture* Get(const std::string& path, int drawWidth = 0, int drawHeight = 0,
                     bool grey = false);
    // The picture's own size (an SVG's declared size); the placeholder's for bad files.
    SDL_Point NativeSize(const std::string& path);
    // Whether the file loaded (after trying it once).
    bool Loaded(const std::string& path);

    SDL_Texture* Placeholder() { return placeholder_; }
    bool IsPlaceholder(SDL_Texture* texture) const { return texture == placeholder_; }

    size_t TextureCount() const { return textures_.size(); }
    // How many files were decoded so far (tests check cache hits with it).
    int DecodeCount() const { return decodes_; }
    void Clear();

    // The SVG width bucket for a drawn width (0 stays 0).
    static int SvgBucket(int drawWidth);

private:
    struct Source {
        bool ok = false;
        bool svg = false;
        SDL_Point size{0, 0};
    };
    using Key = std::tuple<std::string, int, bool>;

    const Source& Probe(const std::string& path);
    SDL_Surface* Decode(const std::string& path, const Source& source, int width);

    SDL_Renderer* renderer_;
    SDL_Texture* placeholder_ = nullptr;
    std::unordered_map<std::string, Source> sources_;
    std::map<Key, SDL_Texture*> textures_;
    int decodes_ = 0;
};

// Converts the surface's colours to grey in place (alpha kept); the surface must be RGBA32.
void MakeGrey(SDL_Surface* rgba);

}  // namespace zorbel
