#pragma once

// The guarded stages of a calculation. A stage runs its body; an error of a
// kind the stage catches is reported with the stage's message and the stage
// answers false, after which the calculation ends and nothing more is read,
// computed or written. Any other kind goes on to the handler guard.

#include "app/ErrorWindow.h"
#include "core/Errors.h"
#include "widgets/NumberControls.h"

#include <initializer_list>

struct Catch {
    ErrorKind kind;
    const char16_t *message;
};

// The catches the panels use.
inline constexpr Catch kConvertErrorAsBadNumber{ErrorKind::ConvertError, kBadNumber};
inline constexpr Catch kInvalidOpAsBadNumber{ErrorKind::InvalidOp, kBadNumber};
inline constexpr Catch kZeroDivideAsZeroValue{ErrorKind::ZeroDivide, kZeroValue};
inline constexpr Catch kZeroDivideAsZeroParameter{ErrorKind::ZeroDivide, kZeroParameter};

template <class Body>
bool Stage(std::initializer_list<Catch> catches, Body &&body)
{
    try {
        body();
        return true;
    } catch (const Exception &error) {
        for (const Catch &c : catches) {
            if (c.kind == error.kind()) {
                ReportError(QString::fromUtf16(c.message));
                return false;
            }
        }
        throw;
    }
}

// The read stage every panel runs first; it sets the arithmetic up afresh.
template <class Body>
bool ReadStage(Body &&body)
{
    PrepareArithmetic();
    return Stage({kConvertErrorAsBadNumber}, body);
}

// The guarded show stage: writes the result, reporting an invalid operation.
inline void ShowStage(Extended value, QLabel *label)
{
    Stage({kInvalidOpAsBadNumber}, [&] { ShowResult(value, label); });
}
