#pragma once

// The error rules of the arithmetic, written once over any backend. The
// operands are classified from their encodings before the backend sees them,
// so that every backend meets only zeros, finite numbers and infinities:
//   - a NaN or non-canonical operand, 0/0, the root of a number below zero,
//     and an operation whose result is not a number: EInvalidOp;
//   - a non-zero (or infinite) number divided by zero: EZeroDivide;
//   - an infinite result of +, -, * or /: EOverflow;
//   - underflow and inexact results: nothing.

#include "core/Errors.h"
#include "core/ExtendedEncoding.h"

template <class Backend>
struct CheckedArithmetic {
    static ExtendedEncoding Add(ExtendedEncoding a, ExtendedEncoding b)
    {
        RequireValid(a, b);
        return Checked(Backend::Add(a, b));
    }

    static ExtendedEncoding Subtract(ExtendedEncoding a, ExtendedEncoding b)
    {
        RequireValid(a, b);
        return Checked(Backend::Subtract(a, b));
    }

    static ExtendedEncoding Multiply(ExtendedEncoding a, ExtendedEncoding b)
    {
        RequireValid(a, b);
        return Checked(Backend::Multiply(a, b));
    }

    static ExtendedEncoding Divide(ExtendedEncoding a, ExtendedEncoding b)
    {
        RequireValid(a, b);
        if (extended::Classify(b) == extended::OperandClass::Zero) {
            if (extended::Classify(a) == extended::OperandClass::Zero)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return Checked(Backend::Divide(a, b));
    }

    // The root of an infinity is that infinity, without an error; the root
    // of minus zero is minus zero.
    static ExtendedEncoding SquareRoot(ExtendedEncoding a)
    {
        const extended::OperandClass kind = extended::Classify(a);
        if (kind == extended::OperandClass::Invalid || (extended::IsNegative(a) && kind != extended::OperandClass::Zero))
            throw EInvalidOp();
        return Backend::SquareRoot(a);
    }

private:
    static void RequireValid(ExtendedEncoding a, ExtendedEncoding b)
    {
        if (extended::Classify(a) == extended::OperandClass::Invalid
            || extended::Classify(b) == extended::OperandClass::Invalid)
            throw EInvalidOp();
    }

    static ExtendedEncoding Checked(ExtendedEncoding result)
    {
        switch (extended::Classify(result)) {
        case extended::OperandClass::Invalid:
            throw EInvalidOp();
        case extended::OperandClass::Infinite:
            throw EOverflow();
        default:
            return result;
        }
    }
};
