#pragma once
// The checksum each saved value is stored with: a flipped byte of its key, its kind or its
// bytes makes it fail, so a damaged value is never read as a valid one. CRC-32 (zlib) of
// the key, its kind and its bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace zorbel {

int64_t StoreChecksum(std::string_view key, const std::variant<int32_t, std::string>& value);

}  // namespace zorbel
