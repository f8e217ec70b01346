#include "platform/FloatChars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace zorbel::portable {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must be lower case, since only the input's letters are folded.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word) {
        if (p == last) return false;
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *word) return false;
    }
    return true;
}

// The end of the longest prefix from_chars would read, or nullptr when none.
const char* ScanNumber(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    // The longer word is tried first; otherwise "infinity" would match "inf" and leave "inity"
    // unread.
    if (StartsWithNoCase(p, last, "infinity")) return p + 8;
    if (StartsWithNoCase(p, last, "inf")) return p + 3;
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // "nan(chars)" only with the closing parenthesis.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z') || *q == '_'))
                ++q;
            if (q != last && *q == ')') return q + 1;
        }
        // An unclosed "nan(ab" is read as just "nan", leaving the parenthesis to the caller.
        return p;
    }
    bool digits = false;
    while (p != last && IsDigit(*p)) {
        ++p;
        digits = true;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
            digits = true;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "-" and "." do not.
    if (!digits) return nullptr;
    if (p != last && (*p == 'e' || *p == 'E')) {
        // The exponent is consumed only if a digit follows, so "1e+" ends after the "1".
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        }
    }
    return p;
}

template <typename T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* end = ScanNumber(first, last);
    if (!end) return {first, std::errc::invalid_argument};
    // strtod reads hexadecimal and leading spaces: it only sees the checked span.
    const std::string text(first, end);
    // strtod sets errno on a range error but does not clear it on success, so an older ERANGE
    // would be mistaken for this call's.
    errno = 0;
    char* stop = nullptr;
    T v;
    // strtof rounds straight to float; going through double would round twice and could give a
    // neighbouring value.
    if constexpr (sizeof(T) == sizeof(float)) {
        v = std::strtof(text.c_str(), &stop);
    } else {
        v = std::strtod(text.c_str(), &stop);
    }
    // strtod follows the C locale's decimal separator, so it may stop before the end of the
    // scanned span.
    if (stop != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
    // ERANGE may also be reported for a subnormal result, which is still a usable nonzero value
    // and is accepted.
    if (errno == ERANGE) {
        // Too large, or so small that nothing of it is left.
        if (std::isinf(v) || v == 0) return {end, std::errc::result_out_of_range};
    }
    value = v;
    return {end, std::errc()};
}

// Writes nothing when the text does not fit, and adds no terminator, as with to_chars.
std::to_chars_result Copy(char* first, char* last, const char* text, size_t n) {
    if (static_cast<size_t>(last - first) < n) return {last, std::errc::value_too_large};
    std::memcpy(first, text, n);
    return {first + n, std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}

std::to_chars_result ToCharsFixed(char* first, char* last, double value, int precision) {
    if (std::isinf(value)) return Copy(first, last, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3);
    if (std::isnan(value)) {
        return std::signbit(value) ? Copy(first, last, "-nan", 4) : Copy(first, last, "nan", 3);
    }
    // snprintf rounds the exact binary value, as to_chars does.
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, value);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    // The buffer holds the n characters just measured; GCC cannot see that and warns that
    // the text may be cut.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-truncation"
#endif
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    return Copy(first, last, text.data(), static_cast<size_t>(n));
}

std::to_chars_result ToCharsShortest(char* first, char* last, double value) {
    if (std::isinf(value) || std::isnan(value)) return ToCharsFixed(first, last, value, 0);
    if (value == 0)
        return Copy(first, last, std::signbit(value) ? "-0" : "0", std::signbit(value) ? 2 : 1);
    // The fewest significant digits that read back the same.
    char sci[40];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
        if (std::strtod(sci, nullptr) == value) break;
    }
    // sci is "[-]d[.ddd]e±XX": split it into sign, digits and exponent.
    const bool negative = sci[0] == '-';
    std::string mantissa;
    const char* p = sci + (negative ? 1 : 0);
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa += *p;
    }
    const int exponent = std::atoi(p + 1);
    const int n = static_cast<int>(mantissa.size());

    std::string scientific = negative ? "-" : "";
    scientific += mantissa[0];
    if (n > 1) {
        scientific += '.';
        scientific += mantissa.substr(1);
    }
    // Room for any int exponent, though a double's has at most three digits.
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;

    std::string fixed = negative ? "-" : "";
    if (exponent >= n - 1) {
        fixed += mantissa + std::string(static_cast<size_t>(exponent - (n - 1)), '0');
    } else if (exponent >= 0) {
        fixed += mantissa.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                 mantissa.substr(static_cast<size_t>(exponent + 1));
    } else {
        fixed += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    }
    // The shorter form; fixed when both are as long. A whole number in fixed form shows all
    // of its digits, exact (as the standard writes it), not the shortest digits padded.
    if (scientific.size() < fixed.size())
        return Copy(first, last, scientific.data(), scientific.size());
    if (exponent >= n - 1) return ToCharsFixed(first, last, value, 0);
    return Copy(first, last, fixed.data(), fixed.size());
}

}  // namespace zorbel::portable
