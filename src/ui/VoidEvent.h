#pragma once
// VoidEvent: a scene event without arguments. The scene builder binds its callbacks as
// persistent listeners (they are copied with the component); code raises it with Invoke.
#include "platform/engine/Signal.h"

namespace zorbel {

class VoidEvent : public engine::Signal<> {};

}  // namespace zorbel
