#pragma once

// The arithmetic backend of processors whose long double is the 80-bit
// format itself (x86 and x86-64): a number is kept as a long double, whose
// bytes are its encoding, and each operation is one instruction of the x87
// unit. Operands are valid (zero, finite or infinite); the results are the
// unit's, with every exception masked.

#include "core/ExtendedEncoding.h"
#include "core/ExtendedMpfr.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 backend needs long double to be the 80-bit format");

struct X87Backend {
    using Storage = long double;
    // A multiply or divide is one instruction: the number text scales a short
    // decimal with it rather than in 128-bit integers.
    static constexpr bool kHardwareArithmetic = true;

    static constexpr Storage FromEncoding(ExtendedEncoding e)
    {
        if (std::is_constant_evaluated())
            return Composed(e);
        long double value = 0;
        std::memcpy(&value, &e.significand, sizeof e.significand);
        std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &e.signAndExponent, sizeof e.signAndExponent);
        return value;
    }

    static ExtendedEncoding ToEncoding(Storage value)
    {
        ExtendedEncoding e;
        std::memcpy(&e.significand, &value, sizeof e.significand);
        std::memcpy(&e.signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, sizeof e.signAndExponent);
        return e;
    }

    static constexpr Storage FromInteger(std::int64_t n) { return static_cast<long double>(n); }
    static constexpr Storage FromUnsigned(std::uint64_t n) { return static_cast<long double>(n); }

    static Storage Add(Storage a, Storage b) { return a + b; }
    static Storage Subtract(Storage a, Storage b) { return a - b; }
    static Storage Multiply(Storage a, Storage b) { return a * b; }
    static Storage Divide(Storage a, Storage b) { return a / b; }
    static Storage SquareRoot(Storage a) { return std::sqrt(a); }
    // The unit has no correctly rounded power: MPFR computes it.
    static Storage Power(Storage a, Storage b)
    {
        return FromEncoding(MpfrBackend::Power(ToEncoding(a), ToEncoding(b)));
    }
    static constexpr Storage Negate(Storage a) { return -a; }

    // The unit's own comparison: an operand it rejects (a NaN, an unnormal,
    // a pseudo-NaN or pseudo-infinity) is unordered and a pseudo-denormal
    // equals its normal twin, as extended::Compare has it.
    static bool Equal(Storage a, Storage b) { return a == b; }
    static bool Less(Storage a, Storage b) { return a < b; }
    static bool LessOrEqual(Storage a, Storage b) { return a <= b; }

    // Results only: the unit writes no non-canonical encoding.
    static bool IsNaN(Storage result) { return std::isnan(result); }
    static bool IsInfinite(Storage result) { return std::isinf(result); }

    // 64-bit precision, round to nearest, every exception masked (0x037f).
    // A library loaded into the process may have lowered the precision.
    static void Prepare()
    {
        const unsigned short controlWord = 0x037f;
        __asm__ volatile("fldcw %0" : : "m"(controlWord));
    }

private:
    static constexpr int Step(int power) { return power < 32 ? power : 32; }

    // A constant's value by exact arithmetic, where bytes cannot be copied:
    // the significand times its power of two, in steps that lose no bit.
    static constexpr long double Composed(ExtendedEncoding e)
    {
        const extended::OperandClass kind = extended::Classify(e);
        if (kind == extended::OperandClass::Invalid)
            throw std::logic_error("a constant must be a number");
        long double value = kind == extended::OperandClass::Infinite ? std::numeric_limits<long double>::infinity()
                                                                      : static_cast<long double>(e.significand);
        if (kind == extended::OperandClass::Finite) {
            int power = extended::QuantumExponent(e);
            for (; power > 0; power -= Step(power))
                value *= static_cast<long double>(std::uint64_t{1} << Step(power));
            for (; power < 0; power += Step(-power))
                value /= static_cast<long double>(std::uint64_t{1} << Step(-power));
        }
        return extended::IsNegative(e) ? -value : value;
    }
};
