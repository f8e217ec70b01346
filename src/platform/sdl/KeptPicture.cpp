/*
 * Begin turns drawing into a window-sized texture that outlives the frame, and End makes the
 * window the target again and copies the texture over it.
 */
#include "platform/sdl/KeptPicture.h"

#include <string>

#include "platform/Log.h"

namespace zorbel {

KeptPicture::~KeptPicture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void KeptPicture::Lose() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

bool KeptPicture::Begin(bool& fresh) {
    fresh = false;
    int w = 0;
    int h = 0;
    // The size asked for below is that of the current target, so the window must be the target
    // first.
    SDL_SetRenderTarget(renderer_, nullptr);
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!texture_ || w != width_ || h != height_) {
        Lose();
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!texture_) {
            LogError(std::string("the screen's picture cannot be kept: ") + SDL_GetError());
            return false;
        }
        // The copy in End then replaces the window's pixels instead of mixing with them.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        // Copied 1:1: no filtering needed, which costs where OpenGL runs on the processor.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        width_ = w;
        height_ = h;
        fresh = true;
    }
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        LogError(std::string("the screen's picture cannot be drawn: ") + SDL_GetError());
        // Dropping it makes the next Begin create the texture again and report it as fresh.
        Lose();
        return false;
    }
    return true;
}

void KeptPicture::End() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace zorbel
