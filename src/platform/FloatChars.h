#pragma once
// Floating-point text conversions with the meaning of std::from_chars / std::to_chars.
// The browser's C++ library has no floating-point from_chars/to_chars: there the portable
// versions (built on strtod/snprintf, same results) stand in; the desktop uses the standard
// ones, and its tests hold the portable versions to them.
#include <charconv>
#include <system_error>

namespace zorbel {

namespace portable {
// std::from_chars(first, last, value, chars_format::general): an optional '-', no '+', no
// spaces, no hexadecimal; "inf", "infinity" and "nan" in any case. `value` is left as it
// was on an error.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
// std::to_chars(first, last, value, chars_format::fixed, precision).
std::to_chars_result ToCharsFixed(char* first, char* last, double value, int precision);
// std::to_chars(first, last, value): the shortest text that reads back the same.
std::to_chars_result ToCharsShortest(char* first, char* last, double value);
}  // namespace portable

#ifdef __EMSCRIPTEN__
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return portable::FromChars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return portable::FromChars(first, last, value);
}
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value, int precision) {
    return portable::ToCharsFixed(first, last, value, precision);
}
inline std::to_chars_result ToCharsShortest(char* first, char* last, double value) {
    return portable::ToCharsShortest(first, last, value);
}
#else
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}
inline std::to_chars_result ToCharsFixed(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
inline std::to_chars_result ToCharsShortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
#endif

}  // namespace zorbel
