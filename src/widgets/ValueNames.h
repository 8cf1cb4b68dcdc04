#pragma once

// Names a value label for a screen reader by its caption and its value, so a
// value announced once can be heard again: when the label takes the focus,
// and in a review of the window line by line.

#include <QString>

class QLabel;

// "caption: value" ("Ток: 4,54545454545455 А"), or the caption alone while
// there is no value.
QString CaptionedValue(const QString &caption, const QString &value);

// Shows `value` in a value label that stands beside its caption, and names
// the label by both (CaptionedValue). The screen reader is told of each new
// name, so it never reads an old value.
void ShowNamedValue(QLabel *label, const QString &caption, const QString &value);
