#pragma once
// Second starts over a Unix-domain datagram socket in the data folder, beside its lock,
// readable and writable by its owner only. The running game takes a datagram only from its
// own user (the kernel's credentials of the sender, not what the sender says) and only when
// it is exactly the request; it reads a few a frame and never waits for one.
#include <string_view>

#include "platform/SecondStart.h"

namespace zorbel {

inline constexpr std::string_view kSecondStartSocket = "zorbel.sock";
inline constexpr std::string_view kComeForwardRequest = "zorbel: come forward 1\n";

}  // namespace zorbel
