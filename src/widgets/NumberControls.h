#pragma once

// Number entry and display at the edge of the widgets: the decimal separator
// of the user's locale, ReadNumber and ShowResult over the Qt-free core.
// The calculations read and show their numbers in the core; these serve
// whatever else handles a number in a control.

#include "core/Extended.h"

#include <QLocale>
#include <QString>
#include <optional>

class QLabel;

// The separator all reading and formatting use.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);
// A locale's separator: its one character, or "." when it has none or more.
char16_t DecimalSeparatorOf(const QLocale &locale);
// Takes the separator from the system locale.
void ReadDecimalSeparator();
// Makes ReadDecimalSeparator read `locale` in place of the system locale
// (tests stand in for the user's regional settings); an empty one restores it.
void SetSeparatorLocale(const std::optional<QLocale> &locale);
// Reads the separator again whenever the application is told the regional
// settings changed.
void WatchDecimalSeparator();

// A built-in coefficient text, written with a comma, in the current separator.
QString WithDecimalSeparator(QStringView commaText);

// The text, trimmed of control characters and blanks, as a number;
// EConvertError when it is not one.
Extended ReadNumber(const QString &text);

// The 15-digit general format of `value`, in the current separator;
// EInvalidOp for a value that is not finite.
QString FormatResult(Extended value);
// Writes `value` into a result label; EInvalidOp for a value that is not finite.
void ShowResult(Extended value, QLabel *label);
