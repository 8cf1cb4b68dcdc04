#pragma once

// The decimal separator a Qt locale gives, by the rule both programs read it by.

#include <QLocale>

// The locale's decimal-point setting read by DecimalSeparatorFromSetting.
char16_t DecimalSeparatorOf(const QLocale &locale);
