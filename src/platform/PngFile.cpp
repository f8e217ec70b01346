/*
 * Checks a picture's size against its pixel data, then saves it through SDL_image.
 */
#include "platform/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace zorbel {

bool WritePng(const RgbPicture& picture, const std::filesystem::path& file, std::string& error) {
    const size_t bytes = static_cast<size_t>(picture.width) * picture.height * 3;
    if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() != bytes) {
        error = "the picture has no pixels or the wrong number of them";
        return false;
    }
    // The surface borrows the vector's pixels without copying them, so the picture must stay alive
    // until SDL_FreeSurface. Rows are packed without padding: a width of 5 gives a pitch of 15
    // bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.rgb.data()), picture.width, picture.height, 24,
        picture.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const int rc = IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zorbel
