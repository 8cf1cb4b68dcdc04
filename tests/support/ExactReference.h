#pragma once

// An exact, deliberately plain model of the number rules, to check the number
// core against: decimal texts read as integer mantissa times a power of ten
// and rounded once; extended numbers expanded to their exact decimal digits.
// Free of Qt and of the core's own code (it only takes the extended number's
// encoding), so the fuzz targets use it as well.

#include "core/Extended.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exact {

// A non-negative integer of any size, base 2^32, lowest limb first.
class Natural {
public:
    Natural(std::uint64_t value = 0);  // NOLINT: implicit on purpose
    static Natural FromDecimal(std::string_view digits);
    static Natural PowerOf(std::uint32_t base, long long exponent);

    bool IsZero() const { return limbs_.empty(); }
    long long BitCount() const;
    std::string ToDecimal() const;  // "0" for zero

    Natural &operator*=(std::uint32_t factor);
    Natural &operator+=(std::uint32_t addend);
    Natural &operator-=(const Natural &other);  // other <= *this
    friend Natural operator+(const Natural &a, const Natural &b);
    friend Natural operator*(const Natural &a, std::uint64_t factor);
    friend Natural operator*(const Natural &a, const Natural &b);
    friend Natural operator<<(const Natural &a, long long bits);
    void Halve();  // floor(*this / 2)
    // Divides in place, returning the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);
    friend std::strong_ordering operator<=>(const Natural &a, const Natural &b);
    friend bool operator==(const Natural &a, const Natural &b) { return a.limbs_ == b.limbs_; }

private:
    void Trim();
    std::vector<std::uint32_t> limbs_;
};

// n * 10^power rounded once to the extended format, ties to even, with
// subnormals; nothing when the rounded magnitude is beyond the largest finite.
std::optional<Extended> RoundDecimal(const Natural &n, long long power);

// The trimmed text read by the number syntax and range rules, or nothing when
// it is not a number.
std::optional<Extended> Read(std::u16string_view trimmed, char16_t separator);

// The text without characters of code 0 to 32 at both ends.
std::u16string_view Trim(std::u16string_view text);

// The exact decimal expansion of a finite non-zero magnitude: digits without
// leading or trailing zeros, and the scale with magnitude = 0.digits * 10^scale.
struct Decimal {
    std::string digits;
    long long scale = 0;
};
Decimal Expand(const Natural &odd, long long binaryExponent);  // odd * 2^binaryExponent
Decimal Expand(Extended magnitude);  // by the weight of its encoding
// The expansion rounded to `count` digits, ties to even (digits padded with
// zeros to `count`).
Decimal RoundDigits(Decimal decimal, std::size_t count);

// The result text by the two-step rule: 18 digits rounded to nearest, cut to
// 15 with half up, general format; "0" for zero and subnormals.
std::u16string FormatText(Extended value, char16_t separator);
// The same rule from the 18 digits of a normal magnitude.
std::u16string FormatDigits(const Decimal &digits18, bool negative, char16_t separator);

// Exact conversions into the format.
Extended FromInteger(std::uint64_t n);
Extended FromDouble(double value);
// n * 2^binaryExponent, n having at most 64 bits, exactly representable.
Extended FromScaled(std::uint64_t n, long long binaryExponent);

// The encoding and 21 significant digits of the exact value, for messages.
std::string Describe(Extended value);

}  // namespace exact
