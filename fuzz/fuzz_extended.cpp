// The checked extended arithmetic against the floating-point unit's own
// exception flags: for every finite operand encoding (unnormals and
// pseudo-denormals included), an operation raises EInvalidOp exactly when the
// unit flags an invalid operation, else EZeroDivide for a division by zero,
// else EOverflow for an overflow, and otherwise gives the unit's result bit
// for bit. Underflow and inexact results raise nothing.
//
// Input: an operation byte (+, -, *, /, sqrt), then two 10-byte operands.

#include "Finding.h"

#include "core/Extended.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#pragma STDC FENV_ACCESS ON

namespace {

long double Operand(const std::uint8_t *data)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, data, 10);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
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
    if (size < 21 || !Finite(data + 1) || !Finite(data + 11))
        return 0;  // infinities and NaNs never reach a calculation
    const int operation = data[0] % 5;
    const long double a = Operand(data + 1);
    const long double b = Operand(data + 11);

    // The unit's answer and flags.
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

    std::optional<ErrorKind> got;
    long double result = 0;
    try {
        const Extended x(a);
        const Extended y(b);
        switch (operation) {
        case 0: result = (x + y).value(); break;
        case 1: result = (x - y).value(); break;
        case 2: result = (x * y).value(); break;
        case 3: result = (x / y).value(); break;
        default: result = sqrt(x).value(); break;
        }
    } catch (const Exception &error) {
        got = error.kind();
    }
    std::feclearexcept(FE_ALL_EXCEPT);

    static constexpr const char *kOperation[] = {"+", "-", "*", "/", "sqrt"};
    const std::string shown = std::string(kOperation[operation]) + " of " + fuzz::Describe(a) + " and " + fuzz::Describe(b);
    if (got != want)
        fuzz::Finding(std::string(Name(got)) + " where the unit says " + Name(want) + ": " + shown);
    const long double rawValue = raw;
    if (!got && std::memcmp(&result, &rawValue, 10) != 0)
        fuzz::Finding("result " + fuzz::Describe(result) + " where the unit gives " + fuzz::Describe(rawValue) + ": " + shown);
    return 0;
}
