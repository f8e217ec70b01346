#include "platform/web/BrowserOnline.h"

#include <emscripten.h>

#include "platform/Device.h"

namespace zorbel {

namespace web {
bool BrowserIsOnline() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
}  // namespace web

// A page sees no interfaces; the browser knows whether it is online.
bool HasNetworkInterface() {
    return web::BrowserIsOnline();
}

}  // namespace zorbel
