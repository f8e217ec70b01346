#include "economy/BigAmount.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "platform/FloatChars.h"

namespace zorbel {
namespace {

constexpr std::int64_t kTopMagnitude = std::numeric_limits<std::int32_t>::max();
constexpr std::string_view kStandardNames[] = {"", "K", "M", "B", "T"};
constexpr int kStandardCount = 5;
constexpr int kMaxNameLetters = 7;
// "ᵗʰ" (U+1D57 U+02B0): marks a negative magnitude.
constexpr std::string_view kNegativeMark = "\xE1\xB5\x97\xCA\xB0";

// Longest text: "-999.99" plus seven letters plus the negative mark.
constexpr std::size_t kTextCapacity = 32;

// Writes the name of magnitude `m` (wide so that -INT32_MIN fits) and returns its end.
char* WriteMagnitudeName(std::int64_t m, char* out) {
    const bool negative = m < 0;
    const std::int64_t a = negative ? -m : m;
    if (a < kStandardCount) {
        const std::string_view s = kStandardNames[a];
        std::memcpy(out, s.data(), s.size());
        out += s.size();
    } else {
        // Bijective base 26: 5 -> a, 30 -> z, 31 -> aa.
        char letters[kMaxNameLetters + 1];
        int n = 0;
        std::int64_t v = a - kStandardCount + 1;
        while (v > 0) {
            --v;
            letters[n++] = static_cast<char>('a' + v % 26);
            v /= 26;
        }
        while (n > 0) *out++ = letters[--n];
    }
    if (negative) {
        std::memcpy(out, kNegativeMark.data(), kNegativeMark.size());
        out += kNegativeMark.size();
    }
    return out;
}

char* WriteTwoDecimals(double value, char* out, char* end) {
    // |value| < 1e6 in every caller, so the buffer always suffices.
    return ToCharsFixed(out, end, value, 2).ptr;
}

// Writes 0 .. 100000 in decimal.
char* WriteUnsigned(std::uint32_t v, char* out) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0) *out++ = digits[--n];
    return out;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// Reads a number in the en-US convention: optional sign, digits with ',' as a thousands
// separator (skipped), optional '.' and fraction, optional exponent. Read as a float on
// purpose: a stored coefficient keeps about seven significant digits.
bool ReadNumber(std::string_view s, float& out) {
    char small[64];
    std::string large;
    char* buf = small;
    if (s.size() > sizeof(small)) {
        large.resize(s.size());
        buf = large.data();
    }
    std::size_t n = 0;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buf[n++] = '-';
        ++i;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            buf[n++] = s[i];
            digits = true;
        } else if (s[i] == ',' && digits) {
            // thousands separator
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        buf[n++] = '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            buf[n++] = s[i];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        buf[n++] = 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf[n++] = s[i++];
        const std::size_t first = i;
        for (; i < s.size() && IsDigit(s[i]); ++i) buf[n++] = s[i];
        if (i == first) return false;
    }
    if (i != s.size()) return false;
    float value = 0.0f;
    const auto [end, ec] = FromChars(buf, buf + n, value);
    if (ec != std::errc() || end != buf + n) return false;
    out = value;
    return true;
}

// Reads a magnitude name; empty is magnitude 0.
bool ReadMagnitudeName(std::string_view name, std::int64_t& out) {
    if (name.empty()) {
        out = 0;
        return true;
    }
    bool negative = false;
    if (name.size() >= kNegativeMark.size() &&
        name.substr(name.size() - kNegativeMark.size()) == kNegativeMark) {
        negative = true;
        name.remove_suffix(kNegativeMark.size());
        // The mark alone names nothing.
        if (name.empty()) return false;
    }
    // Every valid name is ASCII, so counting bytes rejects exactly the names a
    // character count would (longer non-ASCII names fail the letter test anyway).
    if (name.size() > kMaxNameLetters) return false;
    std::int64_t m = 0;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        for (int k = 1; k < kStandardCount; ++k) {
            if (kStandardNames[k][0] == name[0]) m = k;
        }
        if (m == 0) return false;
    } else {
        std::int64_t v = 0;
        for (const char ch : name) {
            if (ch < 'a' || ch > 'z') return false;
            v = v * 26 + (ch - 'a' + 1);
        }
        m = v - 1 + kStandardCount;
        if (m > kTopMagnitude) return false;
    }
    out = negative ? -m : m;
    return true;
}

}  // namespace

double BigAmount::AsDouble() const {
    if (coefficient == 0.0) return 0.0;
    if (magnitude == 0) return coefficient;
    if (magnitude > 0) {
        return magnitude < kAlignmentLimit
                   ? coefficient * detail::kThousandPowers[magnitude]
                   : coefficient * std::pow(1000.0, static_cast<double>(magnitude));
    }
    const double down = -static_cast<double>(magnitude);
    return down < kAlignmentLimit ? coefficient / detail::kThousandPowers[static_cast<int>(down)]
                                  : coefficient / std::pow(1000.0, down);
}

std::string BigAmount::ToString() const {
    // Values written straight into the fields are tidied first, so the text always
    // parses back.
    const BigAmount v = Normalised(coefficient, magnitude);
    char buf[kTextCapacity];
    char* const end = buf + sizeof(buf);
    char* p = buf;
    if (v.magnitude == 0) {
        p = WriteTwoDecimals(v.coefficient, p, end);
    } else if (v.magnitude == 1 && std::fabs(v.coefficient) < 1.0) {
        // Below 1K (either sign) the amount is written in plain coins.
        p = WriteTwoDecimals(v.coefficient * 1000.0, p, end);
    } else {
        double a = v.coefficient;
        if (a < 0.0) {
            *p++ = '-';
            a = -a;
        }
        // Hundredths, cut. The small allowance keeps a coefficient read back as a float
        // (1.15 is stored as 1.1499999...) from losing a hundredth on every save and load;
        // it is far below one hundredth for every coefficient under 1000.
        constexpr double kAllowance = 1.0 + 0x1p-20;
        std::int32_t magnitude = v.magnitude;
        // Below 1 of a magnitude the two decimals would drop most of the value
        // ("0.97B" for 971,850,000): such amounts are written one magnitude lower.
        // (Negative amounts never reach the screen or the store and keep their form.)
        if (v.coefficient > 0.0 && a < 1.0 && magnitude >= 2) {
            a *= 1000.0;
            --magnitude;
        }
        auto hundredths = static_cast<std::uint32_t>(a * 100.0 * kAllowance);
        // The allowance may lift 999.99999... to 1000: that is 1 of the next magnitude.
        if (hundredths >= 100000 && magnitude < INT32_MAX) {
            hundredths = 100;
            ++magnitude;
        }
        p = WriteUnsigned(hundredths / 100, p);
        const std::uint32_t fraction = hundredths % 100;
        if (fraction != 0) {
            *p++ = '.';
            *p++ = static_cast<char>('0' + fraction / 10);
            *p++ = static_cast<char>('0' + fraction % 10);
        }
        p = WriteMagnitudeName(magnitude, p);
    }
    return std::string(buf, p);
}

std::string BigAmount::MagnitudeName(std::int32_t m) {
    char buf[kTextCapacity];
    return std::string(buf, WriteMagnitudeName(m, buf));
}

bool BigAmount::TryParse(std::string_view text, BigAmount& out) {
    out = Zero();
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return false;

    std::string_view number;
    std::string_view name;
    const std::size_t space = text.find(' ');
    if (space != std::string_view::npos) {
        if (text.find(' ', space + 1) != std::string_view::npos) return false;
        number = text.substr(0, space);
        name = text.substr(space + 1);
    } else {
        std::size_t n = 0;
        while (n < text.size() &&
               (IsDigit(text[n]) || text[n] == '.' || text[n] == ',' || text[n] == '-')) {
            ++n;
        }
        if (n == 0) return false;
        number = text.substr(0, n);
        name = text.substr(n);
    }

    float value = 0.0f;
    std::int64_t m = 0;
    if (!ReadNumber(number, value) || !ReadMagnitudeName(name, m)) return false;
    double c = static_cast<double>(value);
    // 0.01 is the smallest coefficient, but as a float it sits just below it; widened
    // as it is, a loaded "0.01M" would drop to (9.99, K) and lose a tenth of a percent.
    if (std::fabs(c) == static_cast<double>(0.01f)) c = std::copysign(0.01, c);
    out = Normalised(c, m);
    return true;
}

}  // namespace zorbel
