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
#include "support/BackendRun.h"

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

using backendrun::Operation;
using backendrun::Outcome;
using backendrun::Run;

bool Finite(const std::uint8_t *data) { return ((data[8] | data[9] << 8) & 0x7fff) != 0x7fff; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 21)
        return 0;
    const auto operation = static_cast<Operation>(data[0] % 5);
    const ExtendedEncoding ea = Operand(data + 1);
    const ExtendedEncoding eb = Operand(data + 11);
    static constexpr const char *kOperation[] = {"+", "-", "*", "/", "sqrt"};
    const std::string shown = std::string(kOperation[static_cast<int>(operation)]) + " of "
                            + fuzz::Describe(Extended::FromEncoding(ea)) + " and " + fuzz::Describe(Extended::FromEncoding(eb));

    // The two backends agree on every operand.
    const Outcome x87 = Run<X87Backend>(operation, ea, eb);
    const Outcome mpfr = Run<MpfrBackend>(operation, ea, eb);
    const auto describe = [](const Outcome &outcome) {
        return outcome.error ? std::string(backendrun::ErrorName(outcome.error))
                             : fuzz::Describe(Extended::FromEncoding(outcome.result));
    };
    if (!(x87 == mpfr))
        fuzz::Finding("x87 gives " + describe(x87) + ", MPFR " + describe(mpfr) + ": " + shown);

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
    case Operation::Add: raw = va + vb; break;
    case Operation::Subtract: raw = va - vb; break;
    case Operation::Multiply: raw = va * vb; break;
    case Operation::Divide: raw = va / vb; break;
    case Operation::SquareRoot: raw = std::sqrt(va); break;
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
        case Operation::Add: result = x + y; break;
        case Operation::Subtract: result = x - y; break;
        case Operation::Multiply: result = x * y; break;
        case Operation::Divide: result = x / y; break;
        case Operation::SquareRoot: result = sqrt(x); break;
        }
    } catch (const Exception &error) {
        got = error.kind();
    }
    std::feclearexcept(FE_ALL_EXCEPT);

    if (got != want)
        fuzz::Finding(std::string(backendrun::ErrorName(got)) + " where the unit says " + backendrun::ErrorName(want) + ": " + shown);
    const long double rawValue = raw;
    if (!got && result.Encoding() != X87Backend::ToEncoding(rawValue))
        fuzz::Finding("result " + fuzz::Describe(result) + " where the unit gives " + fuzz::Describe(rawValue) + ": " + shown);
    return 0;
}
