#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zorbel {
namespace {

bool EndsWithSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string end = path.substr(path.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return end == ".svg";
}

// Magenta and black squares: unmistakable on screen.
SDL_Texture* MakePlaceholder(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < 16; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 16; ++x) {
            const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            row[x] = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                             : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

void MakeGrey(SDL_Surface* rgba) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            // RGBA32 is byte order R, G, B, A on every machine.
            const int grey = (p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000;
            p[0] = p[1] = p[2] = static_cast<Uint8>(grey);
        }
    }
    SDL_UnlockSurface(rgba);
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    placeholder_ = MakePlaceholder(renderer_);
}

TextureCache::~TextureCache() {
    Clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

void TextureCache::Clear() {
    for (auto& [key, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    sources_.clear();
}

int TextureCache::SvgBucket(int drawWidth) {
    if (drawWidth <= 0) return 0;
    return (drawWidth + kSvgBucket - 1) / kSvgBucket * kSvgBucket;
}

const TextureCache::Source& TextureCache::Probe(const std::string& path) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    Source source;
    source.svg = EndsWithSvg(path);
    // Decode once at the own size to learn it and to find out whether the file is good.
    if (SDL_Surface* s = Decode(path, source, 0)) {
        source.ok = true;
        source.size = {s->w, s->h};
        // This decode is also the texture at the own size.
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s)) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures_[{path, 0, false}] = t;
        }
        SDL_FreeSurface(s);
    }
    return sources_.emplace(path, source).first->second;
}

SDL_Surface* TextureCache::Decode(const std::string& path, const Source& source, int width) {
    ++decodes_;
    SDL_Surface* loaded = nullptr;
    if (source.svg) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) {
            loaded = IMG_LoadSizedSVG_RW(rw, width, 0);
            SDL_RWclose(rw);
        }
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        LogError("picture '" + path + "' cannot be loaded: " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

SDL_Texture* TextureCache::Get(const std::string& path, int drawWidth, int drawHeight, bool grey) {
    const Source& source = Probe(path);
    if (!source.ok) return placeholder_;
    int bucket = 0;
    if (source.svg) {
        // Keep the picture's shape: rasterise wide enough for the larger scale asked for.
        int wanted = drawWidth;
        if (drawHeight > 0 && source.size.y > 0) {
            wanted = std::max(wanted, static_cast<int>(std::ceil(static_cast<double>(drawHeight) *
                                                                 source.size.x / source.size.y)));
        }
        bucket = SvgBucket(wanted);
    }
    const Key key{path, bucket, grey};
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;

    SDL_Surface* s = Decode(path, source, bucket);
    if (!s) return placeholder_;
    if (grey) MakeGrey(s);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) {
        LogError("picture '" + path + "' cannot become a texture: " + SDL_GetError());
        return placeholder_;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures_[key] = t;
    return t;
}

SDL_Point TextureCache::NativeSize(const std::string& path) {
    const Source& source = Probe(path);
    if (!source.ok) return {16, 16};
    return source.size;
}

bool TextureCache::Loaded(const std::string& path) {
    return Probe(path).ok;
}

}  // namespace zorbel
