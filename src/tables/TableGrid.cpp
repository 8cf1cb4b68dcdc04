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

QLabel *NewValueCell(QGroupBox *box, const char *name, QRect place, const TableTexts &texts, std::size_t row,
                     std::size_t column)
{
    QLabel *cell = NewCell(box, name, place, texts.Value(row, column));
    const auto titled = [&texts, column](std::size_t r) { return texts.RowTitle(r) + QStringLiteral(": ") + texts.Value(r, column); };
    cell->setAccessibleName(titled(row));
    if (row > 0)
        cell->setAccessibleDescription(titled(0));
    return cell;
}

QString TableTexts::Caption() const { return ToQString(table_.caption); }

QString TableTexts::ColumnHeading() const { return ToQString(table_.columnHeading); }

QString TableTexts::Heading(std::size_t row, std::size_t line) const { return ToQString(table_.rows[row].heading[line]); }

QString TableTexts::Value(std::size_t row, std::size_t column) const { return ToQString(table_.rows[row].values[column]); }

QString TableTexts::RowTitle(std::size_t row) const
{
    if (row == 0 && !table_.columnHeading.empty())
        return ColumnHeading();
    const QString second = Heading(row, 1);
    return second.isEmpty() ? Heading(row, 0) : Heading(row, 0) + u' ' + second;
}
