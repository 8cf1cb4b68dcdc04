/*
 * Formats a number into a stack buffer of the core's maximum length, then converts it.
 */
#include "frontends/cli/Working.h"

#include "bridge/CoreText.h"
#include "core/NumberText.h"

namespace cli {

QString Writer::operator()(Extended value) const
{
    char16_t text[numbertext::kMaxFormattedLength];
    return ToQString({text, numbertext::FormatNumber(value, separator_, text)});
}

}  // namespace cli
