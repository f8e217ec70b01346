#pragma once
// The screen's picture kept in a texture, for renderers whose window picture does not last
// from one frame to the next (OpenGL swaps it away): a frame redraws only what changed into
// the kept picture, which is then copied to the window whole, one quad instead of every
// picture and text of the screen.
#include <SDL.h>

namespace zorbel {

class KeptPicture {
public:
    explicit KeptPicture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Makes the kept picture the renderer's target, made anew at the window's size when that
    // changed or it was lost; `fresh` then tells that all of it must be drawn. False (the
    // window stays the target) when the renderer cannot draw into a texture.
    bool Begin(bool& fresh);
    // The window becomes the target again and the kept picture is copied onto it.
    void End();
    // Forgets the picture (the renderer lost its targets): the next Begin is fresh.
    void Lose();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace zorbel
