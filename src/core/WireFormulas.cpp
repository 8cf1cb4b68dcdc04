/*
 * Turns decimal text written with a comma into extended constants.
 */
#include "core/WireFormulas.h"

#include "core/NumberText.h"

namespace wire {

// The parse result is dereferenced untested, so the text must be a valid number.
Extended DecimalConstant(std::u16string_view commaText) { return *numbertext::ParseNumber(commaText, u','); }

}  // namespace wire
