#pragma once

#include "core/Errors.h"

#include <cmath>
#include <limits>

// The one numeric type: the x87 double-extended format.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "long double must be the 80-bit format");
static_assert(std::numeric_limits<long double>::has_denorm == std::denorm_present, "subnormals are required");

// An extended number whose operations raise the calculator's error kinds.
// The hardware stays in its default masked mode: each operation classifies
// its operands and result instead (0/0 and sqrt of a negative are invalid,
// finite/0 divides by zero, a finite result that rounds past the largest
// finite number overflows). Underflow and inexact results raise nothing.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {}  // NOLINT: implicit on purpose
    constexpr Extended(int value) : value_(value) {}          // NOLINT: exact
    Extended(double) = delete;  // a double literal would not be the nearest extended number

    constexpr long double value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return checked(a, b, a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return checked(a, b, a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return checked(a, b, a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b)
    {
        if (b.value_ == 0) {
            if (a.value_ == 0 || std::isnan(a.value_))
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return checked(a, b, a.value_ / b.value_);
    }
    friend Extended sqrt(Extended a)
    {
        if (std::isnan(a.value_) || a.value_ < 0)
            throw EInvalidOp();
        return Extended(std::sqrt(a.value_));
    }

private:
    static Extended checked(Extended a, Extended b, long double result)
    {
        if (std::isnan(result) || std::isnan(a.value_) || std::isnan(b.value_))
            throw EInvalidOp();
        if (std::isinf(result))
            throw EOverflow();
        return Extended(result);
    }

    long double value_ = 0;
};
