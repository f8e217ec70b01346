#include "platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/engine/Resources.h"
#include "platform/sdl/SvgStrips.h"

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

void MakeTinted(SDL_Surface* rgba, SDL_Color tint) {
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        Uint8* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            // As the renderer's own colour and alpha modulation rounds.
            p[0] = static_cast<Uint8>(p[0] * tint.r / 255);
            p[1] = static_cast<Uint8>(p[1] * tint.g / 255);
            p[2] = static_cast<Uint8>(p[2] * tint.b / 255);
            p[3] = static_cast<Uint8>(p[3] * tint.a / 255);
        }
    }
    SDL_UnlockSurface(rgba);
}

// The pictures of one batch. Their rasterising starts on worker threads as soon as they are
// asked for, while the main thread goes on collecting the frame (laying out its texts).
struct TextureCache::Batch {
    struct Item {
        Key key;
        Source source;
        SDL_Surface* surface = nullptr;
        std::string error;
        // A large SVG goes in strips, one job each.
        std::vector<SvgStrip> strips;
        std::vector<std::string> stripTexts;
        std::vector<SDL_Surface*> stripRasters;
        std::vector<std::string> stripErrors;
    };
    struct Job {
        Item* item = nullptr;
        size_t strip = 0;
        bool whole = true;
    };

    size_t workers = 1;
    std::vector<std::unique_ptr<Item>> items;  // touched by the main thread only
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    bool closed = false;
    std::vector<std::thread> threads;

    static void Run(const Job& job) {
        Item& item = *job.item;
        const auto& [path, w, h, grey, tint] = item.key;
        if (job.whole) {
            item.surface = Decode(path, item.source, w, h, grey, tint, item.error);
        } else {
            item.stripRasters[job.strip] =
                RasteriseSvgText(item.stripTexts[job.strip], RasterWidth(item.source, w, h),
                                 item.stripErrors[job.strip]);
        }
    }
    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return closed || !queue.empty(); });
                if (queue.empty()) return;
                job = queue.front();
                queue.pop_front();
            }
            Run(job);
        }
    }
    void Add(std::vector<Job> jobs) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.insert(queue.end(), jobs.begin(), jobs.end());
        }
        // Threads start with the first picture of the frame.
        while (threads.size() < workers) threads.emplace_back([this] { Work(); });
        wake.notify_all();
    }
    // The main thread takes its share of what is left, then waits for the rest.
    void Finish() {
        for (;;) {
            Job job;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (queue.empty()) break;
                job = queue.front();
                queue.pop_front();
            }
            Run(job);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
        }
        wake.notify_all();
        for (std::thread& t : threads) t.join();
        threads.clear();
    }
    ~Batch() { Finish(); }
};

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    // The window's own layout with alpha: blending into it then takes SDL's fast paths.
    if (SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr) {
        const Uint32 windowFormat = SDL_GetWindowPixelFormat(window);
        if (windowFormat == SDL_PIXELFORMAT_BGR888 || windowFormat == SDL_PIXELFORMAT_ABGR8888) {
            format_ = SDL_PIXELFORMAT_ABGR8888;
        }
        // Pictures without transparency in exactly the window's layout are copied as plain
        // memory.
        solidFormat_ =
            windowFormat == SDL_PIXELFORMAT_RGB888 || windowFormat == SDL_PIXELFORMAT_BGR888
                ? windowFormat
                : format_;
    }
    placeholder_ = MakePlaceholder(renderer_);
}

TextureCache::~TextureCache() {
    Clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

void TextureCache::Clear() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    ++generation_;
    sources_.clear();
    asked_.clear();
    solid_.clear();
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        const bool ownSize = std::get<1>(it->first) == 0 && std::get<2>(it->first) == 0 &&
                             std::get<4>(it->first) == kUntinted;
        if (!ownSize && frame_ - it->second.lastUsed > kUnusedFrames) {
            solid_.erase(it->second.texture);
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
            ++generation_;
        } else {
            ++it;
        }
    }
    std::erase_if(asked_, [this](const auto& a) { return frame_ - a.second.lastFrame > 1; });
}

TextureCache::Source& TextureCache::Probe(const std::string& path) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    Source source;
    source.svg = EndsWithSvg(path);
    if (source.svg) {
        // The declared size is enough to lay out and to pick the raster size; a file that
        // cannot be rasterised shows when it is first drawn.
        if (auto size = engine::Resources::ReadPictureSize(path)) {
            source.ok = true;
            source.size = {static_cast<int>(std::lround(size->x)),
                           static_cast<int>(std::lround(size->y))};
        } else {
            LogError("picture '" + path + "' cannot be loaded: no size in its svg element");
        }
        source.probed = true;
    }
    return sources_.emplace(path, source).first->second;
}

int TextureCache::RasterWidth(const Source& source, int width, int height) {
    // One scale for both sides, large enough for both; a stretched picture is then brought
    // to its exact size once, after rasterising, rather than every frame.
    if (width > 0 && height > 0 && source.size.x > 0 && source.size.y > 0) {
        const double scale = std::max(static_cast<double>(width) / source.size.x,
                                      static_cast<double>(height) / source.size.y);
        return std::max(1, static_cast<int>(std::ceil(scale * source.size.x - 1e-6)));
    }
    return width;
}

SDL_Surface* TextureCache::Decode(const std::string& path, const Source& source, int width,
                                  int height, bool grey, Uint32 tint, std::string& error) {
    SDL_Surface* loaded = nullptr;
    if (source.svg) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) {
            const int rasterWidth = RasterWidth(source, width, height);
            loaded = IMG_LoadSizedSVG_RW(rw, rasterWidth, rasterWidth > 0 ? 0 : height);
            SDL_RWclose(rw);
        }
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) {
        error = "picture '" + path + "' cannot be loaded: " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return Finish(rgba, source, width, height, grey, tint);
}

SDL_Surface* TextureCache::Finish(SDL_Surface* rgba, const Source& source, int width, int height,
                                  bool grey, Uint32 tint) {
    const int rasterWidth = RasterWidth(source, width, height);
    const double rasterScale = source.svg && rasterWidth > 0 && source.size.x > 0
                                   ? static_cast<double>(rasterWidth) / source.size.x
                                   : 0;
    if (rgba && source.svg && width > 0 && height > 0 && (rgba->w != width || rgba->h != height)) {
        if (SDL_Surface* exact =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
            // Only the rows and columns the picture covers whole: the last, partly covered
            // one of a fractional size would become a see-through fringe when stretched.
            // The scale is the one asked for: the rasteriser may round its surface up by a
            // pixel and leave that last column or row empty.
            SDL_Rect covered{0, 0, rgba->w, rgba->h};
            if (source.size.x > 0 && source.size.y > 0) {
                const double scale =
                    rasterScale > 0 ? rasterScale : static_cast<double>(rgba->w) / source.size.x;
                covered.w = std::clamp(static_cast<int>(std::floor(scale * source.size.x + 1e-3)),
                                       1, rgba->w);
                covered.h = std::clamp(static_cast<int>(std::floor(scale * source.size.y + 1e-3)),
                                       1, rgba->h);
            }
            int done = -1;
            if (covered.w == width && covered.h == height) {
                SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
                done = SDL_BlitSurface(rgba, &covered, exact, nullptr);
            } else {
                done = SDL_SoftStretchLinear(rgba, &covered, exact, nullptr);
            }
            if (done == 0) {
                SDL_FreeSurface(rgba);
                rgba = exact;
            } else {
                SDL_FreeSurface(exact);
            }
        }
    }
    if (rgba && grey) MakeGrey(rgba);
    if (rgba && tint != kUntinted) {
        MakeTinted(rgba, {static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                          static_cast<Uint8>(tint >> 8), static_cast<Uint8>(tint)});
    }
    return rgba;
}

TextureCache::Prepared TextureCache::Prepare(SDL_Surface* rgba, Uint32 format, Uint32 solidFormat) {
    Prepared prepared;
    if (!rgba) return prepared;
    auto solidRun = [rgba](int y, int x0, int x1) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = x0; x < x1; ++x) {
            if (p[x * 4 + 3] != 255) return false;
        }
        return true;
    };
    SDL_Rect solid{0, 0, 0, 0};
    if (rgba->w > 0 && rgba->h > 0) {
        const int middle = rgba->h / 2;
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + middle * rgba->pitch;
        for (int x = 0; x < rgba->w;) {
            if (row[x * 4 + 3] != 255) {
                ++x;
                continue;
            }
            int end = x;
            while (end < rgba->w && row[end * 4 + 3] == 255) ++end;
            if (end - x > solid.w) solid = {x, middle, end - x, 1};
            x = end;
        }
        if (solid.w > 0) {
            int top = middle;
            while (top > 0 && solidRun(top - 1, solid.x, solid.x + solid.w)) --top;
            int bottom = middle + 1;
            while (bottom < rgba->h && solidRun(bottom, solid.x, solid.x + solid.w)) ++bottom;
            solid.y = top;
            solid.h = bottom - top;
        }
    }
    prepared.solid = solid;
    prepared.opaque = solid.w == rgba->w && solid.h == rgba->h;
    SDL_Surface* native = SDL_ConvertSurfaceFormat(rgba, prepared.opaque ? solidFormat : format, 0);
    if (native) {
        SDL_FreeSurface(rgba);
        prepared.surface = native;
    } else {
        prepared.surface = rgba;
    }
    return prepared;
}

SDL_Texture* TextureCache::MakeTexture(const std::string& path, const Prepared& prepared) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, prepared.surface);
    if (!t) {
        LogError("picture '" + path + "' cannot become a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (prepared.solid.w > 0) solid_[t] = {prepared.solid, prepared.opaque};
    return t;
}

SDL_Rect TextureCache::SolidPart(SDL_Texture* texture) const {
    auto it = solid_.find(texture);
    return it == solid_.end() ? SDL_Rect{0, 0, 0, 0} : it->second.part;
}

bool TextureCache::IsOpaque(SDL_Texture* texture) const {
    auto it = solid_.find(texture);
    return it != solid_.end() && it->second.whole;
}

SDL_Texture* TextureCache::Nearest(const std::string& path, int w, int h, bool grey) {
    Entry* best = nullptr;
    long bestDistance = 0;
    for (auto it = textures_.lower_bound(Key{path, 0, 0, false, 0});
         it != textures_.end() && std::get<0>(it->first) == path; ++it) {
        if (std::get<3>(it->first) != grey || std::get<4>(it->first) != kUntinted) continue;
        int tw = 0;
        int th = 0;
        SDL_QueryTexture(it->second.texture, nullptr, nullptr, &tw, &th);
        const long distance =
            std::labs(static_cast<long>(tw) - w) + std::labs(static_cast<long>(th) - h);
        if (!best || distance < bestDistance) {
            best = &it->second;
            bestDistance = distance;
        }
    }
    if (!best) return nullptr;
    // Drawn in this frame: a raster on screen is never given back.
    best->lastUsed = frame_;
    return best->texture;
}

SDL_Texture* TextureCache::Get(const std::string& path, int drawWidth, int drawHeight, bool grey) {
    return Find(path, drawWidth, drawHeight, grey, kUntinted);
}

SDL_Texture* TextureCache::Get(const std::string& path, int drawWidth, int drawHeight, bool grey,
                               Held& held) {
    return Find(path, drawWidth, drawHeight, grey, kUntinted, &held);
}

SDL_Texture* TextureCache::Reuse(const Held& held) {
    if (!held.entry || held.generation != generation_) return nullptr;
    auto* entry = static_cast<Entry*>(const_cast<void*>(held.entry));
    entry->lastUsed = frame_;
    return entry->texture;
}

SDL_Texture* TextureCache::Tinted(const std::string& path, int drawWidth, int drawHeight, bool grey,
                                  SDL_Color tint, Held* held) {
    const Uint32 packed =
        (Uint32{tint.r} << 24) | (Uint32{tint.g} << 16) | (Uint32{tint.b} << 8) | Uint32{tint.a};
    return Find(path, drawWidth, drawHeight, grey, packed, held);
}

SDL_Texture* TextureCache::Find(const std::string& path, int drawWidth, int drawHeight, bool grey,
                                Uint32 tint, Held* held) {
    if (held) *held = {};
    const bool untinted = tint == kUntinted;
    // A tinted copy is only an alternative to drawing the plain one with a tint: while it is
    // not there, the caller is told so (null) and tints as it draws.
    SDL_Texture* const missing = untinted ? placeholder_ : nullptr;
    Source& source = Probe(path);
    if (source.probed && !source.ok) return missing;
    if (!untinted && !source.probed) return nullptr;
    int w = 0;
    int h = 0;
    if (source.svg && source.size.x > 0 && source.size.y > 0 && (drawWidth > 0 || drawHeight > 0)) {
        // One side given: the other follows from the picture's shape.
        w = drawWidth > 0
                ? drawWidth
                : std::max(1, static_cast<int>(std::lround(static_cast<double>(drawHeight) *
                                                           source.size.x / source.size.y)));
        h = drawHeight > 0
                ? drawHeight
                : std::max(1, static_cast<int>(std::lround(static_cast<double>(drawWidth) *
                                                           source.size.y / source.size.x)));
        if (w == source.size.x && h == source.size.y) w = h = 0;
    }
    const Key key{path, w, h, grey, tint};
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        if (held) *held = {&it->second, generation_};
        return it->second.texture;
    }
    // A size (or tint) that changes from frame to frame (a tween) is drawn from the nearest
    // raster until it holds still.
    Asked& asked = asked_[key];
    if (asked.lastFrame != frame_) {
        asked.frames = asked.lastFrame == frame_ - 1 ? asked.frames + 1 : 1;
        asked.lastFrame = frame_;
    }
    // A tinted copy only pays once the tint has held (and is not worth delaying the first
    // frame for). A cache that is not told about frames (a single picture drawn) rasterises
    // the plain picture at once.
    if (!untinted && asked.frames < kSettleFrames) return nullptr;
    if (frame_ > 0 && asked.frames < kSettleFrames) {
        if (SDL_Texture* near = Nearest(path, w, h, grey)) return near;
    }

    if (batch_) {
        // Rasterised with the others of the frame, ready by EndBatch.
        Enqueue(key);
        return missing;
    }
    std::string error;
    ++decodes_;
    SDL_Surface* s = Decode(path, source, w, h, grey, tint, error);
    SDL_Texture* t = Keep(key, Prepare(s, format_, solidFormat_), error);
    return t == placeholder_ ? missing : t;
}

SDL_Texture* TextureCache::Keep(const Key& key, const Prepared& prepared,
                                const std::string& error) {
    SDL_Surface* s = prepared.surface;
    const std::string& path = std::get<0>(key);
    Source& source = sources_[path];
    if (!source.probed) {
        // A PNG's first decode tells whether it is good and its size.
        source.probed = true;
        source.ok = s != nullptr;
        if (s) source.size = {s->w, s->h};
    }
    if (!s) {
        if (source.ok || !error.empty()) LogError(error);
        source.ok = false;
        return placeholder_;
    }
    SDL_Texture* t = MakeTexture(path, prepared);
    SDL_FreeSurface(s);
    if (!t) return placeholder_;
    Entry& entry = textures_[key];
    if (entry.texture) ++generation_;  // made again: what was held of it is not current
    entry = {t, frame_};
    asked_.erase(key);
    return t;
}

void TextureCache::BeginBatch() {
    batch_ = std::make_unique<Batch>();
    // Rasterising is the dearest part of showing a new screen: it runs on the other cores
    // while this thread goes on with the frame, and this one helps at the end.
    // Read once: the standard library asks the system files every time.
    static const unsigned cores = std::thread::hardware_concurrency();
    batch_->workers = std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, 7);
#ifdef __EMSCRIPTEN__
    // A browser's main thread must not wait for threads it starts: they need it to start.
    batch_->workers = 0;
#endif
}

void TextureCache::Enqueue(const Key& key) {
    for (const auto& item : batch_->items) {
        if (item->key == key) return;
    }
    const auto& [path, w, h, grey, tint] = key;
    auto item = std::make_unique<Batch::Item>();
    item->key = key;
    item->source = sources_.at(path);
    const Source& source = item->source;
    std::vector<Batch::Job> jobs;
    if (batch_->workers > 0 && source.svg && w > 0 && h > 0) {
        const int rasterWidth = RasterWidth(source, w, h);
        // Each strip parses and flattens the whole picture again: a few strips take most of
        // the wait away without doubling the work.
        constexpr int kMostStrips = 4;
        std::vector<SvgStrip> strips =
            PlanSvgStrips(rasterWidth, source.size.x, source.size.y,
                          std::min(kMostStrips, static_cast<int>(batch_->workers) + 1));
        std::string text;
        if (strips.size() > 1) {
            if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
                const Sint64 size = SDL_RWsize(rw);
                if (size > 0 && size < (64 << 20)) {
                    text.resize(static_cast<size_t>(size));
                    if (SDL_RWread(rw, text.data(), 1, text.size()) != text.size()) text.clear();
                }
                SDL_RWclose(rw);
            }
        }
        for (const SvgStrip& strip : strips) {
            std::string cut = text.empty() ? std::string{}
                                           : SvgStripText(text, rasterWidth, source.size.x, strip);
            if (cut.empty()) break;
            item->stripTexts.push_back(std::move(cut));
        }
        if (strips.size() > 1 && item->stripTexts.size() == strips.size()) {
            item->strips = std::move(strips);
            item->stripRasters.assign(item->strips.size(), nullptr);
            item->stripErrors.resize(item->strips.size());
            for (size_t k = 0; k < item->strips.size(); ++k) jobs.push_back({item.get(), k, false});
        } else {
            item->stripTexts.clear();
        }
    }
    if (jobs.empty()) jobs.push_back({item.get(), 0, true});
    batch_->items.push_back(std::move(item));
    batch_->Add(std::move(jobs));
}

bool TextureCache::EndBatch() {
    if (!batch_) return false;
    std::unique_ptr<Batch> batch = std::move(batch_);
    batch->Finish();
    if (batch->items.empty()) return false;
    // Then each picture is brought to its size and layout, also off the main thread.
    const size_t count = batch->items.size();
    std::vector<Prepared> prepared(count);
    auto prepare = [&](size_t i) {
        Batch::Item& item = *batch->items[i];
        const auto& [path, w, h, grey, tint] = item.key;
        if (!item.strips.empty()) {
            for (const std::string& e : item.stripErrors) {
                if (!e.empty() && item.error.empty()) {
                    item.error = "picture '" + path + "' cannot be loaded: " + e;
                }
            }
            SDL_Surface* whole = StackSvgStrips(std::move(item.stripRasters), item.strips,
                                                RasterWidth(item.source, w, h));
            item.surface = whole ? Finish(whole, item.source, w, h, grey, tint) : nullptr;
            if (!item.surface && item.error.empty()) {
                item.error = "picture '" + path + "' cannot be loaded: out of memory";
            }
        }
        prepared[i] = Prepare(item.surface, format_, solidFormat_);
    };
    const size_t threadCount = std::min(batch->workers + 1, count);
    if (threadCount <= 1) {
        for (size_t i = 0; i < count; ++i) prepare(i);
    } else {
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (size_t t = 0; t < threadCount; ++t) {
            threads.emplace_back([&] {
                for (size_t i; (i = next.fetch_add(1)) < count;) prepare(i);
            });
        }
        for (std::thread& t : threads) t.join();
    }
    // Textures belong to the renderer's thread.
    for (size_t i = 0; i < count; ++i) {
        ++decodes_;
        Keep(batch->items[i]->key, prepared[i], batch->items[i]->error);
    }
    return true;
}

SDL_Point TextureCache::NativeSize(const std::string& path) {
    Source& source = Probe(path);
    if (!source.probed) Get(path);
    if (!source.ok) return {16, 16};
    return source.size;
}

bool TextureCache::Loaded(const std::string& path) {
    Source& source = Probe(path);
    if (!source.probed) Get(path);
    return source.ok;
}

}  // namespace zorbel
