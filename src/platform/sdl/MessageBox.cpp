/*
 * Wraps SDL's simple message box, shown without a parent window; SDL's 0 becomes true.
 */
#include "platform/sdl/MessageBox.h"

#include <SDL.h>

namespace zorbel {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

}  // namespace zorbel
