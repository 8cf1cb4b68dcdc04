#pragma once

// The error rules of the arithmetic, written once over any backend. The
// operands are classified from their encodings (core/ExtendedEncoding.h)
// before the backend sees them,
// so that every backend meets only zeros, finite numbers and infinities:
//   - a NaN or non-canonical operand, 0/0, the root of a number below zero,
//     and an operation whose result is not a number: EInvalidOp;
//   - a non-zero (or infinite) number divided by zero, zero to a negative
//     power: EZeroDivide;
//   - a power of a number below zero: EInvalidOp;
//   - an infinite result of +, -, * or /: EOverflow;
//   - underflow and inexact results: nothing.

#include "core/Errors.h"
#include "core/ExtendedEncoding.h"

template <class Backend>
struct CheckedArithmetic {
    using Storage = typename Backend::Storage;

    static Storage Add(Storage a, Storage b)
    {
        RequireValid(a, b);
        return Checked(Backend::Add(a, b));
    }

    static Storage Subtract(Storage a, Storage b)
    {
        RequireValid(a, b);
        return Checked(Backend::Subtract(a, b));
    }

    static Storage Multiply(Storage a, Storage b)
    {
        RequireValid(a, b);
        return Checked(Backend::Multiply(a, b));
    }

    static Storage Divide(Storage a, Storage b)
    {
        RequireValid(a, b);
        if (Class(b) == extended::OperandClass::Zero) {
            if (Class(a) == extended::OperandClass::Zero)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return Checked(Backend::Divide(a, b));
    }

    // The root of an infinity is that infinity, without an error; the root
    // of minus zero is minus zero.
    static Storage SquareRoot(Storage a)
    {
        const ExtendedEncoding encoding = Backend::ToEncoding(a);
        const extended::OperandClass kind = extended::Classify(encoding);
        if (kind == extended::OperandClass::Invalid || (extended::IsNegative(encoding) && kind != extended::OperandClass::Zero))
            throw EInvalidOp();
        return Backend::SquareRoot(a);
    }

    // a to the power b for a base of zero or above: a negative base is
    // EInvalidOp, zero to a negative power EZeroDivide.
    static Storage Power(Storage a, Storage b)
    {
        RequireValid(a, b);
        const ExtendedEncoding base = Backend::ToEncoding(a);
        const bool zeroBase = Class(a) == extended::OperandClass::Zero;
        if (extended::IsNegative(base) && !zeroBase)
            throw EInvalidOp();
        if (zeroBase && extended::IsNegative(Backend::ToEncoding(b)) && Class(b) != extended::OperandClass::Zero)
            throw EZeroDivide();
        return Checked(Backend::Power(a, b));
    }

private:
    static extended::OperandClass Class(Storage x) { return extended::Classify(Backend::ToEncoding(x)); }

    static void RequireValid(Storage a, Storage b)
    {
        if (Class(a) == extended::OperandClass::Invalid || Class(b) == extended::OperandClass::Invalid)
            throw EInvalidOp();
    }

    // A backend's results are canonical: it answers from its own checks.
    static Storage Checked(Storage result)
    {
        if (Backend::IsNaN(result))
            throw EInvalidOp();
        if (Backend::IsInfinite(result))
            throw EOverflow();
        return result;
    }
};
