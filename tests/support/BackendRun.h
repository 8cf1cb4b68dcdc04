#pragma once

// One checked operation run on a chosen backend of the extended number, with
// its result encoding or its error kind, so that the backends can be compared
// (by the backend test and the checked-arithmetic fuzz target alike).

#include "core/Errors.h"
#include "core/ExtendedChecked.h"
#include "core/ExtendedEncoding.h"

#include <optional>

namespace backendrun {

enum class Operation { Add, Subtract, Multiply, Divide, SquareRoot };

struct Outcome {
    std::optional<ErrorKind> error;
    ExtendedEncoding result;  // when no error
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

template <class Backend>
Outcome Run(Operation operation, ExtendedEncoding a, ExtendedEncoding b)
{
    using Checked = CheckedArithmetic<Backend>;
    const auto x = Backend::FromEncoding(a);
    const auto y = Backend::FromEncoding(b);
    try {
        switch (operation) {
        case Operation::Add: return {std::nullopt, Backend::ToEncoding(Checked::Add(x, y))};
        case Operation::Subtract: return {std::nullopt, Backend::ToEncoding(Checked::Subtract(x, y))};
        case Operation::Multiply: return {std::nullopt, Backend::ToEncoding(Checked::Multiply(x, y))};
        case Operation::Divide: return {std::nullopt, Backend::ToEncoding(Checked::Divide(x, y))};
        case Operation::SquareRoot: return {std::nullopt, Backend::ToEncoding(Checked::SquareRoot(x))};
        }
    } catch (const Exception &error) {
        return {error.kind(), {}};
    }
    return {};
}

// The error kind's class name, or "no error".
inline const char *ErrorName(std::optional<ErrorKind> kind)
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

}  // namespace backendrun
