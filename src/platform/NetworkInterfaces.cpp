// The desktop's network check; the page's is the browser's (web/BrowserOnline.cpp).
#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "platform/Device.h"

namespace zorbel {

// True when an interface that is up and not loopback has an IPv4 or IPv6 address; that says
// nothing of the internet being reachable.
bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* it = list; it && !found; it = it->ifa_next) {
        // getifaddrs lists interfaces without an address too, with a null here.
        if (!it->ifa_addr) continue;
        if (!(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = it->ifa_addr->sa_family;
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace zorbel
#endif
