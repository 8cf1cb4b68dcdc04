#pragma once

// The arithmetic backend of processors whose long double is the 80-bit
// format itself (x86 and x86-64): each operation is one instruction of the
// x87 unit on the encoding's bytes. Operands are valid (zero, finite or
// infinite); the results are the unit's, with every exception masked.

#include "core/ExtendedEncoding.h"

#include <cmath>
#include <cstring>
#include <limits>

#define VELTARIN_HAS_X87_BACKEND 1

static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 backend needs long double to be the 80-bit format");

struct X87Backend {
    static long double Load(ExtendedEncoding e)
    {
        long double value = 0;
        std::memcpy(&value, &e.significand, sizeof e.significand);
        std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &e.signAndExponent, sizeof e.signAndExponent);
        return value;
    }

    static ExtendedEncoding Store(long double value)
    {
        ExtendedEncoding e;
        std::memcpy(&e.significand, &value, sizeof e.significand);
        std::memcpy(&e.signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8, sizeof e.signAndExponent);
        return e;
    }

    static ExtendedEncoding Add(ExtendedEncoding a, ExtendedEncoding b) { return Store(Load(a) + Load(b)); }
    static ExtendedEncoding Subtract(ExtendedEncoding a, ExtendedEncoding b) { return Store(Load(a) - Load(b)); }
    static ExtendedEncoding Multiply(ExtendedEncoding a, ExtendedEncoding b) { return Store(Load(a) * Load(b)); }
    static ExtendedEncoding Divide(ExtendedEncoding a, ExtendedEncoding b) { return Store(Load(a) / Load(b)); }
    static ExtendedEncoding SquareRoot(ExtendedEncoding a) { return Store(std::sqrt(Load(a))); }

    // 64-bit precision, round to nearest, every exception masked (0x037f).
    // A library loaded into the process may have lowered the precision.
    static void Prepare()
    {
        const unsigned short controlWord = 0x037f;
        __asm__ volatile("fldcw %0" : : "m"(controlWord));
    }
};
