#pragma once
// A coin amount: coefficient × 1000^magnitude. Coins grow far beyond what a double
// holds, so every coin quantity of the game is one of these.
//
// Always normalised: either (0, 0) or 0.01 <= |coefficient| < 1000. The fields are
// public so that the amount copies and reads like a plain value; code that writes
// them directly must keep that rule itself.
//
// Magnitudes are kept in [-INT32_MAX, INT32_MAX]: a result above saturates at the top
// magnitude, a result below is too small to matter and becomes zero. This keeps the
// magnitude arithmetic free of integer overflow and every text form parseable.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace zorbel {

class BigAmount {
public:
    // Operands whose magnitudes differ by this much or more are not aligned: the smaller
    // one vanishes next to the larger one.
    static constexpr int kAlignmentLimit = 16;

    double coefficient = 0.0;
    std::int32_t magnitude = 0;

    BigAmount() = default;
    explicit BigAmount(double value) { *this = Normalised(value, 0); }
    BigAmount(double c, std::int32_t m) { *this = Normalised(c, m); }

    static BigAmount Zero() { return BigAmount(); }
    bool IsZero() const { return coefficient == 0.0; }

    // The amount as a plain double (may be infinite or 0 for extreme magnitudes).
    double AsDouble() const;

    // The text form shown on screen and written to the saved state: "0.00", "999.99",
    // "500.00", "1.50K", "12M", "6.21g", "0.50Kᵗʰ". The decimal separator is always '.'.
    std::string ToString() const;

    // Reads the text form back. On failure returns false and sets `out` to Zero().
    static bool TryParse(std::string_view text, BigAmount& out);

    // "" for 0; "K", "M", "B", "T" for 1-4; "a".."z", "aa".. for 5 and above;
    // negative magnitudes get "ᵗʰ" appended ("Kᵗʰ" is 1000^-1).
    static std::string MagnitudeName(std::int32_t m);

    // -1, 0 or 1. Magnitudes that differ by kAlignmentLimit or more are not scaled: the
    // coefficient with the larger magnitude stands for the largest finite double (with
    // its sign; a zero stays zero).
    static int Compare(const BigAmount& a, const BigAmount& b);

    // Normalises (c, m) with a wide magnitude; the one path behind every result.
    static BigAmount Normalised(double c, std::int64_t m);

    BigAmount& operator+=(const BigAmount& b) { return *this = Add(*this, b); }
    BigAmount& operator-=(const BigAmount& b) { return *this = Subtract(*this, b); }
    BigAmount& operator+=(double x) { return *this += BigAmount(x); }
    BigAmount& operator-=(double x) { return *this -= BigAmount(x); }
    BigAmount& operator*=(double x) { return *this = Normalised(coefficient * x, magnitude); }
    BigAmount& operator/=(double x) { return *this = Normalised(coefficient / x, magnitude); }
    BigAmount& operator*=(const BigAmount& b) {
        return *this =
                   Normalised(coefficient * b.coefficient, std::int64_t{magnitude} + b.magnitude);
    }
    BigAmount& operator/=(const BigAmount& b) {
        return *this =
                   Normalised(coefficient / b.coefficient, std::int64_t{magnitude} - b.magnitude);
    }

    static BigAmount Add(const BigAmount& a, const BigAmount& b);
    static BigAmount Subtract(const BigAmount& a, const BigAmount& b);

private:
    static constexpr BigAmount Raw(double c, std::int32_t m) {
        BigAmount r;
        r.coefficient = c;
        r.magnitude = m;
        return r;
    }
};

namespace detail {
// 1000^k for k = 0 .. kAlignmentLimit - 1.
inline constexpr std::array<double, BigAmount::kAlignmentLimit> kThousandPowers = {
    1e0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42, 1e45};
}  // namespace detail

inline BigAmount BigAmount::Normalised(double c, std::int64_t m) {
    if (c == 0.0 || !std::isfinite(c)) return BigAmount();
    while (std::fabs(c) < 0.01) {
        c *= 1000.0;
        --m;
    }
    while (std::fabs(c) >= 1000.0) {
        c /= 1000.0;
        ++m;
    }
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    if (m > kTop) m = kTop;
    if (m < -kTop) return BigAmount();
    return Raw(c, static_cast<std::int32_t>(m));
}

// A zero operand has no real magnitude, so it never takes part in alignment:
// x + 0 is x even when x is far below magnitude 0.
inline BigAmount BigAmount::Add(const BigAmount& a, const BigAmount& b) {
    if (b.coefficient == 0.0) return a;
    if (a.coefficient == 0.0) return b;
    const std::int64_t d = std::int64_t{a.magnitude} - b.magnitude;
    if (d == 0) return Normalised(a.coefficient + b.coefficient, a.magnitude);
    if (d > 0) {
        if (d >= kAlignmentLimit) return a;
        return Normalised(a.coefficient + b.coefficient / detail::kThousandPowers[d], a.magnitude);
    }
    if (d <= -kAlignmentLimit) return b;
    return Normalised(a.coefficient / detail::kThousandPowers[-d] + b.coefficient, b.magnitude);
}

// The game only subtracts after a >= test; a larger b still gives the plain difference,
// and -b when a vanishes next to it.
inline BigAmount BigAmount::Subtract(const BigAmount& a, const BigAmount& b) {
    if (b.coefficient == 0.0) return a;
    if (a.coefficient == 0.0) return Raw(-b.coefficient, b.magnitude);
    const std::int64_t d = std::int64_t{a.magnitude} - b.magnitude;
    if (d == 0) return Normalised(a.coefficient - b.coefficient, a.magnitude);
    if (d > 0) {
        if (d >= kAlignmentLimit) return a;
        return Normalised(a.coefficient - b.coefficient / detail::kThousandPowers[d], a.magnitude);
    }
    if (d <= -kAlignmentLimit) return Raw(-b.coefficient, b.magnitude);
    return Normalised(a.coefficient / detail::kThousandPowers[-d] - b.coefficient, b.magnitude);
}

inline int BigAmount::Compare(const BigAmount& a, const BigAmount& b) {
    double ca = a.coefficient;
    double cb = b.coefficient;
    if (cb <= 0.0 && ca > 0.0) return 1;
    if (cb >= 0.0 && ca < 0.0) return -1;
    // Scale the side with the larger magnitude; written with selects rather than
    // branches because the sign of the gap is as good as random.
    const std::int64_t d = std::int64_t{a.magnitude} - b.magnitude;
    const std::int64_t gap = d < 0 ? -d : d;
    const bool far = gap >= kAlignmentLimit;
    const double scale = detail::kThousandPowers[far ? 0 : gap];
    double& big = d > 0 ? ca : cb;
    big = far ? (big == 0.0 ? 0.0 : std::copysign(DBL_MAX, big)) : big * scale;
    return (ca > cb) - (ca < cb);
}

inline BigAmount operator+(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Add(a, b);
}
inline BigAmount operator-(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Subtract(a, b);
}
inline BigAmount operator+(const BigAmount& a, double x) {
    return a + BigAmount(x);
}
inline BigAmount operator-(const BigAmount& a, double x) {
    return a - BigAmount(x);
}

inline BigAmount operator*(const BigAmount& a, double x) {
    return BigAmount::Normalised(a.coefficient * x, a.magnitude);
}
inline BigAmount operator*(double x, const BigAmount& a) {
    return BigAmount::Normalised(a.coefficient * x, a.magnitude);
}
inline BigAmount operator/(const BigAmount& a, double x) {
    return BigAmount::Normalised(a.coefficient / x, a.magnitude);
}
inline BigAmount operator*(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Normalised(a.coefficient * b.coefficient,
                                 std::int64_t{a.magnitude} + b.magnitude);
}
inline BigAmount operator/(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Normalised(a.coefficient / b.coefficient,
                                 std::int64_t{a.magnitude} - b.magnitude);
}

inline bool operator<(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) == -1;
}
inline bool operator<=(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) < 1;
}
inline bool operator>(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) == 1;
}
inline bool operator>=(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) >= 0;
}
inline bool operator==(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) == 0;
}
inline bool operator!=(const BigAmount& a, const BigAmount& b) {
    return BigAmount::Compare(a, b) != 0;
}

}  // namespace zorbel
