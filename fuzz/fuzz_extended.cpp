// The checked extended arithmetic against the floating-point unit's own
// exception flags: for every finite operand encoding (unnormals and
// pseudo-denormals included), an operation raises EInvalidOp exactly when the
// unit flags an invalid operation, else EZeroDivide for a division by zero,
// else EOverflow for an overflow, and otherwise gives the unit's result bit
// for bit. Underflow and inexact results raise nothing. The MPFR backend must
// give the same result or error kind for every operand, infinities and NaNs
// included.
//
// Input: an operation byte (+, -, *, /, sqrt), then two 10-byte operands.

#include "Finding.h"

#include "core/Extended.h"
#include "core/ExtendedMpfr.h"
#include "core/ExtendedX87.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#pragma STDC FENV_ACCESS ON

namespace {

ExtendedEncoding Operand(const std::uint8_t *data)
{
    ExtendedEncoding e;
    std::memcpy(&e.significand, data, 8);
    std::memcpy(&e.signAndExponent, data + 8, 2);
    return e;
}

struct Outcome {
    std::optional<ErrorKind> error;
    ExtendedEncoding result;
};

template <class Backend>
Outcome Run(int operation, ExtendedEncoding a, ExtendedEncoding b)
{
    using Checked = CheckedArithmetic<Backend>;
    const auto x = Backend::FromEncoding(a);
    const auto y = Backend::FromEncoding(b);
    try {
        switch (operation) {
        case 0: return {std::nullopt, Backend::ToEncoding(Checked::Add(x, y))};
        case 1: return {std::nullopt, Backend::ToEncoding(Checked::Subtract(x, y))};
        case 2: return {std::nullopt, Backend::ToEncoding(Checked::Multiply(x, y))};
        case 3: return {std::nullopt, Backend::ToEncoding(Checked::Divide(x, y))};
        default: return {std::nullopt, Backend::ToEncoding(Checked::SquareRoot(x))};
        }
    } catch (const Exception &error) {
        return {error.kind(), {}};
    }
}

bool Finite(const std::uint8_t *data) { return ((data[8] | data[9] << 8) & 0x7fff) != 0x7fff; }

const char *Name(std::optional<ErrorKind> kind)
{
    if (!kind)
        return "no error";
    switch (*kind) {
    case ErrorKind::InvalidOp: return "EInvalidOp";
    case ErrorKind::ZeroDivide: return "EZeroDivide";
    case ErrorKind::Overflow: return "EOverflow";
    case ErrorKind::ConvertError: return "EConvertError";
    }
    return "?";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 21)
        return 0;
    const int operation = data[0] % 5;
    const ExtendedEncoding ea = Operand(data + 1);
    const ExtendedEncoding eb = Operand(data + 11);
    static constexpr const char *kOperation[] = {"+", "-", "*", "/", "sqrt"};
    const std::string shown = std::string(kOperation[operation]) + " of " + fuzz::Describe(Extended::FromEncoding(ea))
                            + " and " + fuzz::Describe(Extended::FromEncoding(eb));

    // The two backends agree on every operand.
    const Outcome x87 = Run<X87Backend>(operation, ea, eb);
    const Outcome mpfr = Run<MpfrBackend>(operation, ea, eb);
    if (x87.error != mpfr.error || (!x87.error && x87.result != mpfr.result))
        fuzz::Finding(std::string("x87 gives ") + (x87.error ? Name(x87.error) : fuzz::Describe(Extended::FromEncoding(x87.result)))
                      + ", MPFR " + (mpfr.error ? Name(mpfr.error) : fuzz::Describe(Extended::FromEncoding(mpfr.result)))
                      + ": " + shown);

    if (!Finite(data + 1) || !Finite(data + 11))
        return 0;  // infinities and NaNs never reach a calculation
    const long double a = X87Backend::FromEncoding(ea);
    const long double b = X87Backend::FromEncoding(eb);

    // The unit's answer and flags.
    PrepareArithmetic();
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double va = a;
    volatile long double vb = b;
    volatile long double raw = 0;
    switch (operation) {
    case 0: raw = va + vb; break;
    case 1: raw = va - vb; break;
    case 2: raw = va * vb; break;
    case 3: raw = va / vb; break;
    default: raw = std::sqrt(va); break;
    }
    const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::optional<ErrorKind> want;
    if (flags & FE_INVALID)
        want = ErrorKind::InvalidOp;
    else if (flags & FE_DIVBYZERO)
        want = ErrorKind::ZeroDivide;
    else if (flags & FE_OVERFLOW)
        want = ErrorKind::Overflow;

    // The checked arithmetic the program uses.
    std::optional<ErrorKind> got;
    Extended result;
    try {
        const Extended x = Extended::FromEncoding(ea);
        const Extended y = Extended::FromEncoding(eb);
        switch (operation) {
        case 0: result = x + y; break;
        case 1: result = x - y; break;
        case 2: result = x * y; break;
        case 3: result = x / y; break;
        default: result = sqrt(x); break;
        }
    } catch (const Exception &error) {
        got = error.kind();
    }
    std::feclearexcept(FE_ALL_EXCEPT);

    if (got != want)
        fuzz::Finding(std::string(Name(got)) + " where the unit says " + Name(want) + ": " + shown);
    const long double rawValue = raw;
    if (!got && result.Encoding() != X87Backend::ToEncoding(rawValue))
        fuzz::Finding("result " + fuzz::Describe(result) + " where the unit gives " + fuzz::Describe(rawValue) + ": " + shown);
    return 0;
}
