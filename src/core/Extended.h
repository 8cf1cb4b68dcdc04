#pragma once

// The one numeric type: the 80-bit double-extended format (64-bit
// significand), held in the format's own bytes (core/ExtendedEncoding.h), so
// that the same bytes and the same results come out on every processor. Its operations raise the calculator's
// error kinds (see core/ExtendedChecked.h); underflow and inexact results
// raise nothing.
//
// Two backends compute: the x87 unit, where long double is this format (the
// default there), and MPFR everywhere else, or wherever the build asks for it
// with VELTARIN_PORTABLE_EXTENDED. Both give the same encodings.

#include "core/Errors.h"
#include "core/ExtendedChecked.h"
#include "core/ExtendedEncoding.h"

#include <concepts>
#include <cstdint>

#if defined(VELTARIN_PORTABLE_EXTENDED)
#include "core/ExtendedMpfr.h"
using ExtendedBackend = MpfrBackend;
#else
#include "core/ExtendedX87.h"
using ExtendedBackend = X87Backend;
#endif

class Extended {
public:
    // How the backend keeps a number: a long double on the x87 unit, the
    // encoding on MPFR.
    using Storage = ExtendedBackend::Storage;

    constexpr Extended() = default;
    // Exact.
    constexpr Extended(int value) : value_(ExtendedBackend::FromInteger(value)) {}  // NOLINT: implicit on purpose
    // A binary floating-point literal would not be the extended number nearest
    // to its decimal text: constants come from their encodings or texts.
    template <std::floating_point T>
    Extended(T) = delete;

    static constexpr Extended FromEncoding(ExtendedEncoding encoding)
    {
        return Extended(StorageTag{}, ExtendedBackend::FromEncoding(encoding));
    }
    static constexpr Extended FromEncoding(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        return FromEncoding(ExtendedEncoding{significand, signAndExponent});
    }
    ExtendedEncoding Encoding() const { return ExtendedBackend::ToEncoding(value_); }

    // The backend's own form, for the number core's unchecked fast paths.
    static constexpr Extended FromStorage(Storage value) { return Extended(StorageTag{}, value); }
    constexpr Storage Stored() const { return value_; }

    // Finite: zero, subnormal or normal (a NaN, an infinity or an encoding the
    // x87 unit rejects is not).
    bool IsFinite() const
    {
        const extended::OperandClass kind = extended::Classify(Encoding());
        return kind == extended::OperandClass::Zero || kind == extended::OperandClass::Finite;
    }
    bool IsNegative() const { return extended::IsNegative(Encoding()); }

    friend Extended operator+(Extended a, Extended b) { return FromStorage(Arithmetic::Add(a.value_, b.value_)); }
    friend Extended operator-(Extended a, Extended b) { return FromStorage(Arithmetic::Subtract(a.value_, b.value_)); }
    friend Extended operator*(Extended a, Extended b) { return FromStorage(Arithmetic::Multiply(a.value_, b.value_)); }
    friend Extended operator/(Extended a, Extended b) { return FromStorage(Arithmetic::Divide(a.value_, b.value_)); }
    friend Extended sqrt(Extended a) { return FromStorage(Arithmetic::SquareRoot(a.value_)); }
    // Correctly rounded on every backend.
    friend Extended pow(Extended a, Extended b) { return FromStorage(Arithmetic::Power(a.value_, b.value_)); }
    // Flips the sign, as the x87 unit's FCHS does, whatever the operand.
    friend constexpr Extended operator-(Extended a) { return FromStorage(ExtendedBackend::Negate(a.value_)); }

    // IEEE comparisons, by the backend (extended::Compare's order): zeros of
    // both signs are equal; a NaN or an encoding the x87 unit rejects is
    // unordered, so only != holds for it.
    friend bool operator==(Extended a, Extended b) { return ExtendedBackend::Equal(a.value_, b.value_); }
    friend bool operator<(Extended a, Extended b) { return ExtendedBackend::Less(a.value_, b.value_); }
    friend bool operator>(Extended a, Extended b) { return ExtendedBackend::Less(b.value_, a.value_); }
    friend bool operator<=(Extended a, Extended b) { return ExtendedBackend::LessOrEqual(a.value_, b.value_); }
    friend bool operator>=(Extended a, Extended b) { return b <= a; }

private:
    using Arithmetic = CheckedArithmetic<ExtendedBackend>;
    struct StorageTag {};

    constexpr Extended(StorageTag, Storage value) : value_(value) {}

    Storage value_{};
};

// Sets the floating-point unit up for the arithmetic (x87: 64-bit precision,
// round to nearest, exceptions masked; nothing for MPFR). Called when the
// program starts and again before each calculation, since a library loaded
// into the process may change the unit's settings.
inline void PrepareArithmetic() { ExtendedBackend::Prepare(); }
