/*
 * Holds the current decimal separator, a point until one is set or read from a locale, and puts it
 * into coefficient texts written with a comma.
 */
#include "widgets/SeparatorSetting.h"

#include "bridge/CoreText.h"
#include "bridge/LocaleSeparator.h"
#include "core/DecimalSeparator.h"

namespace {

char16_t g_separator = u'.';
std::optional<QLocale> g_separatorLocale;

}  // namespace

char16_t DecimalSeparator() { return g_separator; }

void SetDecimalSeparator(char16_t separator) { g_separator = separator; }

void ReadDecimalSeparator() { SetDecimalSeparator(DecimalSeparatorOf(g_separatorLocale.value_or(QLocale::system()))); }

// Only stores the choice; the separator itself changes at the next ReadDecimalSeparator.
void SetSeparatorLocale(const std::optional<QLocale> &locale) { g_separatorLocale = locale; }

QString WithDecimalSeparator(QStringView commaText)
{
    return ToQString(WithSeparator(Utf16(commaText), g_separator));
}
