#include "widgets/ValueNames.h"

#include <QLabel>

QString CaptionedValue(const QString &caption, const QString &value)
{
    return value.isEmpty() ? caption : caption + QStringLiteral(": ") + value;
}

// A screen reader reads a label by its name rather than by its text, so the
// name carries the value; setting the name sends the name-change event.
void ShowNamedValue(QLabel *label, const QString &caption, const QString &value)
{
    label->setText(value);
    label->setAccessibleName(CaptionedValue(caption, value));
}
