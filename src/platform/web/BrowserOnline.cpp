/*
 * Reads the flag from the page through inline JavaScript.
 */
#include "platform/web/BrowserOnline.h"

#include <emscripten.h>

namespace zorbel::web {

bool BrowserIsOnline() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

}  // namespace zorbel::web
