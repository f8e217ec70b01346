#include "platform/Version.h"

namespace zorbel {

// ZORBEL_VERSION is given to this file alone, so a new version rebuilds one object.
std::string_view GameVersion() {
    return ZORBEL_VERSION;
}

}  // namespace zorbel
