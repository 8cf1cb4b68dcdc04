/*
 * Hands the locale's decimal point to the core as a view needed only during the call.
 */
#include "bridge/LocaleSeparator.h"

#include "bridge/CoreText.h"
#include "core/DecimalSeparator.h"

char16_t DecimalSeparatorOf(const QLocale &locale) { return DecimalSeparatorFromSetting(Utf16(locale.decimalPoint())); }
