/*
 * Holds colour tags as text to be placed in strings: six hex digits, two each for red, green and
 * blue, inside square brackets. They are views of string literals, so they stay valid for the
 * whole run.
 */
#pragma once
// Rich-text colour tags of the template, eight characters each.
#include <string_view>

namespace zorbel::ColorConst {

inline constexpr std::string_view RED = "[FF0000]";
inline constexpr std::string_view GREEN = "[01FF00]";
inline constexpr std::string_view BLUE = "[0100FF]";
inline constexpr std::string_view WHITE = "[FFFFFF]";
inline constexpr std::string_view BLACK = "[010000]";
inline constexpr std::string_view GRAY = "[888888]";
inline constexpr std::string_view BROWN = "[3F2A11]";
inline constexpr std::string_view YELLOW = "[FFFF00]";
inline constexpr std::string_view MIDDLE_YELLOW = "[F3BF6A]";
inline constexpr std::string_view EASY_YELLOW = "[F8E1B5]";
inline constexpr std::string_view BROWN_YELLOW = "[FFD800]";

}  // namespace zorbel::ColorConst
