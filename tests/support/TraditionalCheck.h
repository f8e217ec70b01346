#pragma once
// Traditional Chinese texts checked against Debian's OpenCC (the `opencc` tool, a test
// dependency): a text that the converter from simplified to traditional characters (Taiwan
// standard) would change still holds a simplified-only character.
#include <string>
#include <vector>

namespace zorbel::testing {

// Each text that s2tw would change, as "text -> converted". Empty when all are traditional.
// An OpenCC that cannot be run gives one line saying so.
std::vector<std::string> TextsWithSimplifiedCharacters(const std::vector<std::string>& texts);

}  // namespace zorbel::testing
