/*
 * Builds a reference table's widgets and the strings they show. Each cell is made by NewCell,
 * where its mark picks the colours; heading cells then gain wrapping, and value cells a screen
 * reader's name and description. TableTexts keeps only a reference, so the table must outlive it.
 */
#include "tables/TableGrid.h"

#include "widgets/Controls.h"
#include "bridge/CoreText.h"

#include <QGroupBox>
#include <QLabel>

QGroupBox *NewTableBox(QWidget *parent, const char *name, QRect place, const QString &caption)
{
    return NewGroupBox(parent, name, place, caption, {11, false, colors::White, colors::Navy});
}

namespace {

Look CellLook(CellMark mark)
{
    switch (mark) {
    case CellMark::None: break;
    case CellMark::Column: return {11, false, colors::Yellow, colors::Black};
    case CellMark::Row: return {11, true, colors::Lime, colors::Black};
    case CellMark::Both: return {11, true, colors::Black, colors::Lime};
    }
    // Unmarked cells leave the switch by its break and get white on black here.
    return {11, false, colors::White, colors::Black};
}

}  // namespace

QLabel *NewCell(QGroupBox *box, const char *name, QRect place, const QString &text, CellMark mark)
{
    return NewLabel(box, name, place, text, CellLook(mark));
}

QLabel *NewHeadingCell(QGroupBox *box, const char *name, QRect place, const QString &text, CellMark mark)
{
    QLabel *cell = NewCell(box, name, place, text, mark);
    // NewLabel turns wrapping off, so this has to come after NewCell.
    cell->setWordWrap(true);
    return cell;
}

QLabel *NewValueCell(QGroupBox *box, const char *name, QRect place, const TableTexts &texts, std::size_t row,
                     std::size_t column)
{
    const auto titled = [&texts, column](std::size_t r) { return texts.RowTitle(r) + QStringLiteral(": ") + texts.Value(r, column); };
    const QString value = texts.Value(row, column);
    // Shown and spoken text are the same here. Row 0 is itself the column's head, so it passes an
    // empty description instead of repeating itself.
    return NewValueCell(box, name, place, value, texts.RowTitle(row), value, row > 0 ? titled(0) : QString());
}

QLabel *NewValueCell(QGroupBox *box, const char *name, QRect place, const QString &text, const QString &rowTitle,
                     const QString &spoken, const QString &description, CellMark mark)
{
    QLabel *cell = NewCell(box, name, place, text, mark);
    cell->setAccessibleName(rowTitle + QStringLiteral(": ") + spoken);
    if (!description.isEmpty())
        cell->setAccessibleDescription(description);
    return cell;
}

QString TableTexts::Caption() const { return ToQString(table_.caption); }

QString TableTexts::ColumnHeading() const { return ToQString(table_.columnHeading); }

// Row and line are not range-checked here; callers must keep them within the table.
QString TableTexts::Heading(std::size_t row, std::size_t line) const { return ToQString(table_.rows[row].heading[line]); }

QString TableTexts::Value(std::size_t row, std::size_t column) const { return ToQString(table_.rows[row].values[column]); }

QString TableTexts::RowTitle(std::size_t row) const
{
    if (row == 0 && !table_.columnHeading.empty())
        return ColumnHeading();
    const QString second = Heading(row, 1);
    return second.isEmpty() ? Heading(row, 0) : Heading(row, 0) + u' ' + second;
}
