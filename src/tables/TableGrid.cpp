#include "tables/TableGrid.h"

#include "widgets/Controls.h"
#include "bridge/CoreText.h"

#include <QGroupBox>
#include <QLabel>

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    return NewGroupBox(parent, name, place, caption, {11, false, colors::White, colors::Navy});
}

QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text)
{
    return NewLabel(box, name, place, text, {11, false, colors::White, colors::Black});
}

QString TableTexts::Caption() const { return ToQString(table_.caption); }

QString TableTexts::ColumnHeading() const { return ToQString(table_.columnHeading); }

QString TableTexts::Heading(std::size_t row, std::size_t line) const { return ToQString(table_.rows[row].heading[line]); }

QString TableTexts::Value(std::size_t row, std::size_t column) const { return ToQString(table_.rows[row].values[column]); }
