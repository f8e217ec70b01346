#include "platform/StoreChecksum.h"

#include <zlib.h>

namespace zorbel {

namespace {

uLong Add(uLong crc, const void* bytes, size_t size) {
    return crc32_z(crc, static_cast<const Bytef*>(bytes), size);
}

}  // namespace

int64_t StoreChecksum(std::string_view key, const std::variant<int32_t, std::string>& value) {
    uLong crc = crc32_z(0L, Z_NULL, 0);
    crc = Add(crc, key.data(), key.size());
    // The kind after a separator a key never holds: the same bytes as an integer and as a
    // text differ.
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
        const unsigned char bytes[] = {0,
                                       'i',
                                       static_cast<unsigned char>(*i),
                                       static_cast<unsigned char>(*i >> 8),
                                       static_cast<unsigned char>(*i >> 16),
                                       static_cast<unsigned char>(*i >> 24)};
        crc = Add(crc, bytes, sizeof bytes);
    } else {
        const std::string& text = std::get<std::string>(value);
        const unsigned char kind[] = {0, 't'};
        crc = Add(crc, kind, sizeof kind);
        crc = Add(crc, text.data(), text.size());
    }
    return static_cast<int64_t>(crc);
}

}  // namespace zorbel
