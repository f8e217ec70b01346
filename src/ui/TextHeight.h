#pragma once
// How tall a wrapped text stands, for boxes that scroll it: each line holds as many
// characters as the width takes at the font's size (a CJK character is about as wide as the
// size; Latin ones are narrower, so the estimate errs tall), 1.5 sizes a line.
#include <string>
#include <string_view>

namespace zorbel {

float EstimatedTextHeight(std::string_view text, int fontSize, float width);

// `text` cut to at most `characters` code points, with "…" where it was cut.
std::string CutToCharacters(std::string_view text, size_t characters);

}  // namespace zorbel
