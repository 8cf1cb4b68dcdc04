#pragma once

// The decimal separator the windows read and write numbers with, taken from
// the user's locale, and the built-in coefficient texts written in it.

#include <QLocale>
#include <QString>
#include <optional>

// The separator all reading and formatting use.
char16_t DecimalSeparator();
void SetDecimalSeparator(char16_t separator);
// Takes the separator from the system locale. Start-up reads it once: every
// list row and coefficient text is written with it, so it stays for the run.
void ReadDecimalSeparator();
// Makes ReadDecimalSeparator read `locale` in place of the system locale
// (tests stand in for the user's regional settings); an empty one restores it.
void SetSeparatorLocale(const std::optional<QLocale> &locale);

// A built-in coefficient text, written with a comma, in the current separator.
QString WithDecimalSeparator(QStringView commaText);
