#include "frontends/cli/Working.h"

#include "bridge/CoreText.h"
#include "core/NumberText.h"

namespace cli {

QString Writer::operator()(Extended value) const
{
    char16_t text[numbertext::kMaxFormattedLength];
    return ToQString({text, numbertext::FormatNumber(value, separator_, text)});
}

QStringList WorkingLines(const calc::Trace &trace, char16_t separator)
{
    QStringList lines;
    for (const std::u16string &line : calc::TraceText(trace, separator))
        lines << ToQString(line);
    return lines;
}

}  // namespace cli
