#include "platform/sdl/SdlVideo.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/Log.h"
#ifndef __EMSCRIPTEN__
#include <SDL_opengl.h>
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web/CanvasPresenter.h"
#endif

namespace zorbel {

SDL_Point FitPortraitWindow(int usableWidth, int usableHeight) {
    // Without usable bounds the headless size serves. With 1920x1040 usable, the height is 884 and
    // the width 884 * 750 / 1334, about 497. With 400x1000, a width of 478 would exceed 380, so
    // the width becomes 380 and the height 676.
    if (usableWidth <= 0 || usableHeight <= 0) return {kHeadlessWidth, kHeadlessHeight};
    double height = usableHeight * 0.85;
    double width = height * kReferenceWidth / kReferenceHeight;
    if (width > usableWidth * 0.95) {  // a narrow display: fit the width instead
        width = usableWidth * 0.95;
        height = width * kReferenceHeight / kReferenceWidth;
    }
    return {std::max(1, static_cast<int>(std::lround(width))),
            std::max(1, static_cast<int>(std::lround(height)))};
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* rasteriser : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.find(rasteriser) != std::string::npos) return true;
    }
    return false;
}

namespace {

#ifndef __EMSCRIPTEN__
// GL_RENDERER of an OpenGL renderer's context (current once the renderer is made); empty
// for renderers of other kinds.
std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    const std::string kind = info.name;
    if (kind != "opengl" && kind != "opengles2" && kind != "opengles") return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}
#endif

}  // namespace

SdlVideo::~SdlVideo() {
    Close();
}

bool SdlVideo::Open(const VideoOptions& options) {
    Close();
    if (!options.headless) {
        if (OpenWith(options, false)) return true;
        LogError("no display could be opened; running headless");
    }
    return OpenWith(options, true);
}

bool SdlVideo::OpenWith(const VideoOptions& options, bool headless) {
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Draw straight into the window's memory; otherwise SDL probes OpenGL first, which
        // is slow without a display and leaks inside the GL drivers.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        LogError(std::string("video cannot start: ") + SDL_GetError());
        return false;
    }
    subsystem_ = true;
    headless_ = headless;
    if (!headless) {
        // Without a display SDL may settle for a driver that shows nothing.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "offscreen" || driver == "dummy") {
            Close();
            return false;
        }
    }

    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) {
        if (headless) {
            width = kHeadlessWidth;
            height = kHeadlessHeight;
        } else {
            SDL_Rect usable{0, 0, 0, 0};
            if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
            const SDL_Point fit = FitPortraitWindow(usable.w, usable.h);
            width = fit.x;
            height = fit.y;
        }
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE;
#ifdef __EMSCRIPTEN__
    // The page gives the window's size in the screen's own pixels already (web/PageWindow).
    if (headless) flags |= SDL_WINDOW_HIDDEN;
#else
    flags |= headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        LogError(std::string("window cannot be created: ") + SDL_GetError());
        Close();
        return false;
    }
#ifndef __EMSCRIPTEN__
    // In the browser the software renderer is kept: it redraws only what changed, and only
    // that goes to the page (a WebGL canvas is drawn whole and, where the page is composited
    // without a GPU, read back whole every frame).
    if (!headless) renderer_ = CreateWindowRenderer();
#endif
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        LogError(std::string("renderer cannot be created: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    inPlace_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    LogInfo(std::string("video: ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name +
            ", window " + std::to_string(width) + "x" + std::to_string(height));
    return true;
}

SDL_Renderer* SdlVideo::CreateWindowRenderer() {
#ifdef __EMSCRIPTEN__
    return nullptr;
#else
    // The software renderer's picture goes to the window as it is (X11's shared memory
    // image, for one), not through an OpenGL texture uploaded whole every frame; that is
    // decided when the window's picture is first made. SDL_FRAMEBUFFER_ACCELERATION, when
    // set, still decides.
    auto software = [this] {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    };
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && SDL_strcasecmp(asked, "software") == 0) return software();
    constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* accelerated = SDL_CreateRenderer(window_, -1, kAccelerated);
    if (!accelerated || asked) return accelerated;
    const std::string gl = OpenGlRendererName(accelerated);
    if (!IsSoftwareOpenGl(gl)) return accelerated;
    // OpenGL on the processor draws and sends the whole window every frame; the software
    // renderer redraws only what changed and sends only that (the farm at rest under Xvfb:
    // a few per cent of a core against half of one).
    SDL_DestroyRenderer(accelerated);
    if (SDL_Renderer* renderer = software()) {
        LogInfo("video: OpenGL is drawn on the processor here (" + gl +
                "); the software renderer costs less and is used");
        return renderer;
    }
    LogInfo(std::string("video: no software renderer for the window (") + SDL_GetError() +
            "); OpenGL is used");
    return SDL_CreateRenderer(window_, -1, kAccelerated);
#endif
}

void SdlVideo::Close() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    subsystem_ = false;
    inPlace_ = false;
}

SDL_Point SdlVideo::Size() const {
    SDL_Point size{0, 0};
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

bool SdlVideo::Raise() {
    if (headless_ || !window_) return false;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    return true;
}

void SdlVideo::Clear(SDL_Color color) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlVideo::Present(const std::vector<SDL_Rect>* areas) {
    if (!renderer_) return;
    if (!inPlace_) areas = nullptr;
#ifdef __EMSCRIPTEN__
    SDL_RenderFlush(renderer_);
    if (!areas) {
        web::PresentToCanvas(window_, nullptr);
    } else if (!areas->empty()) {
        SDL_Rect around = areas->front();
        for (const SDL_Rect& a : *areas) SDL_UnionRect(&around, &a, &around);
        web::PresentToCanvas(window_, &around);
    }
#else
    if (!areas) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    if (!areas->empty() && SDL_UpdateWindowSurfaceRects(window_, areas->data(),
                                                        static_cast<int>(areas->size())) != 0) {
        SDL_RenderPresent(renderer_);  // the whole picture, then
    }
#endif
}

bool SdlVideo::SaveScreenshot(const std::filesystem::path& file) {
    if (!renderer_) {
        LogError("screenshot '" + file.string() + "' not written: no renderer");
        return false;
    }
    SDL_Surface* pixels = ReadPixels(renderer_);
    if (!pixels) return false;
    const bool ok = SaveSurfacePng(pixels, file);
    SDL_FreeSurface(pixels);
    return ok;
}

SDL_Surface* ReadPixels(SDL_Renderer* renderer) {
    int w = 0;
    int h = 0;
    // With a texture as target its size counts, not the window's. The caller frees the surface
    // returned.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        LogError(std::string("pixels cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        LogError(std::string("pixels cannot be read: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& file) {
    // Written through a stream of our own, so that what the disk refuses when the last
    // bytes are flushed (a full disk) is seen: SDL's own file writer does not report it.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        LogError("screenshot '" + file.string() + "' not written: " + std::strerror(errno));
        return false;
    }
    // SDL_FALSE leaves `out` open when the SDL stream closes, so flushing and closing it here can
    // still report errors.
    SDL_RWops* rw = SDL_RWFromFP(out, SDL_FALSE);
    const bool encoded = rw && IMG_SavePNG_RW(surface, rw, 0) == 0;
    const std::string encodeError = encoded ? "" : IMG_GetError();
    if (rw) SDL_RWclose(rw);
    const bool flushed = std::fflush(out) == 0 && !std::ferror(out);
    // Kept because fclose() may change errno: this value is reported when flushing failed, the
    // current errno when only closing did.
    const int flushErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (!encoded || !flushed || !closed) {
        LogError(
            "screenshot '" + file.string() + "' not written: " +
            (!encoded ? encodeError : std::string(std::strerror(flushed ? errno : flushErrno))));
        return false;
    }
    return true;
}

double FramePacer::Delay(double now) {
    // A negative due time marks the first call. With a period of 0.1 and a frame due at 1.0, a
    // call at 1.04 waits 0 and the next frame is due at 1.1, so small delays are made up; a call
    // at 1.2 instead is past 1.1 and moves the due time to 1.3.
    if (nextDue_ < 0 || now > nextDue_ + period_) {
        nextDue_ = now + period_;
        return 0.0;
    }
    const double wait = std::max(0.0, nextDue_ - now);
    nextDue_ += period_;
    return wait;
}

double FramePacer::Wait() {
    const double wait = Delay(Now());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // A frame is measured from the end of one wait to the end of the next, so it includes the
    // sleep and any oversleeping. The first call has nothing to measure from and reports one
    // period.
    const double now = Now();
    const double frame = lastFrame_ < 0 ? period_ : now - lastFrame_;
    lastFrame_ = now;
    return frame;
}

double FramePacer::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zorbel
