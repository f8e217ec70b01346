#include "ui/TextHeight.h"

#include <algorithm>

namespace zorbel {

namespace {

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

float EstimatedTextHeight(std::string_view text, int fontSize, float width) {
    const int perLine = std::max(1, static_cast<int>(width / static_cast<float>(fontSize)));
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        int characters = 0;
        for (size_t i = start; i < end; ++i) characters += StartsCharacter(text[i]);
        lines += std::max(1, (characters + perLine - 1) / perLine);
        start = end + 1;
    }
    return static_cast<float>(lines) * static_cast<float>(fontSize) * 1.5f;
}

std::string CutToCharacters(std::string_view text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (seen++ == characters) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

}  // namespace zorbel
