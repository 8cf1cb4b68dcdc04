/*
 * Shows a table of permissible currents in a window that takes the design window's place while
 * open. Open() rebuilds the grid for the given table, puts the explanatory text and the OK button
 * under it, fits the window to them, and swaps the two windows. Button1Click() swaps them back.
 * One window object serves repeated openings, so whatever depends on the table is set in Open()
 * and not in the constructor.
 */
#include "tables/SectionTableWindow.h"

#include "bridge/CoreText.h"
#include "core/CableSection.h"
#include "tables/TableGrid.h"
#include "widgets/Announcer.h"
#include "widgets/Controls.h"
#include "widgets/EnterKey.h"
#include "widgets/ScreenPlace.h"
#include "widgets/SecondaryWindow.h"
#include "widgets/SeparatorSetting.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace Qt::StringLiterals;

// The box's place in the window and, inside it, the heading row, the first
// value column and the rows' pitch.
constexpr int kWidth = 551;
// The height is 0 because it depends on the number of rows; BuildTable() adds it.
constexpr QRect kBox{5, 5, 541, 0};
constexpr int kHeadingTop = 20;
constexpr int kHeadingHeight = 42;
constexpr int kFirstColumn = 85;
// 20 + 42 + 3 = 65, so the rows begin 3 below the headings.
constexpr int kRowTop = kHeadingTop + kHeadingHeight + 3;
constexpr int kRowPitch = 17;

// Asks for the separator on each call, so a rebuilt table follows the current setting.
QString SectionText(const calc::CurrentTable &table, int row)
{
    return ToQString(calc::NumberText(calc::SectionArea(table, row), DecimalSeparator()));
}

// Serves as the accessible name of the row heading and of the value cells in that row.
QString RowTitle(const calc::CurrentTable &table, int row) { return u"Сечение "_s + SectionText(table, row) + u" мм кв."_s; }

QString ColumnName(const calc::CurrentTable &table, int column)
{
    // The column is not checked here; callers must pass an index within the table.
    return ToQString(table.columns[static_cast<std::size_t>(column)]);
}

CellMark MarkOf(bool inColumn, bool inRow)
{
    // The crossing is tested first, otherwise the marked cell would come out as a plain column
    // mark.
    if (inColumn && inRow)
        return CellMark::Both;
    return inColumn ? CellMark::Column : inRow ? CellMark::Row : CellMark::None;
}

// What the window marks, in words, for the eye and the ear alike.
QString MarksText(const calc::CurrentTable &table, calc::Conductor conductor, std::optional<int> column,
                  std::optional<int> row)
{
    QString text = u"Материал: "_s + ToQString(calc::ConductorName(conductor)) + u". "_s;
    // Without a column the text ends here, and a row is not mentioned even if one was given.
    if (!column)
        return text + u"Столбец не отмечен: для этой прокладки и числа проводов его в таблице нет."_s;
    text += u"Отмечен столбец «"_s + ColumnName(table, *column) + u"»"_s;
    // A column without a row is valid too: the sentence then closes right after the column's name.
    if (row)
        text += u" и сечение "_s + SectionText(table, *row) + u" мм кв.: "_s
                + ToQString(calc::CellText(table, conductor, *row, *column)) + u" А по таблице"_s;
    return text + u'.';
}

}  // namespace

// The null parent makes this a top-level window that its creator must delete. The design window
// and the opener are kept as plain pointers and used on closing, so both must still exist then.
// The hints leave a title and a close button, without minimize or maximize.
SectionTableWindow::SectionTableWindow(QWidget *designWindow, QPushButton *opener)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      designWindow_(designWindow), opener_(opener)
{
    setObjectName(QStringLiteral("FormSectionTable"));
    setWindowTitle(QStringLiteral("Таблица допустимых токов"));
    setWindowIcon(designWindow->windowIcon());
    SetBackground(this, designWindow->palette().color(QPalette::Button));
    // The vertical position is provisional, here and for the button; Open() moves both under the
    // table.
    Marks = NewLabel(this, "Marks", {5, 0, 541, 30}, QString());
    Marks->setWordWrap(true);
    Button1 = NewButton(this, "Button1", {238, 0, 75, 25}, QStringLiteral("OK"), Bold(13));
    PressOkOnEnterOrEscape(this);
    StandInForMainWindow(this, Button1, designWindow);
    OnClick(Button1, this, &SectionTableWindow::Button1Click);
}

void SectionTableWindow::Open(const calc::CurrentTable &table, calc::Conductor conductor, std::optional<int> column,
                              std::optional<int> row)
{
    // Must come first, since everything below is placed from the geometry of the new box.
    BuildTable(table, conductor, column, row);
    Marks->setText(MarksText(table, conductor, column, row));
    // QRect::bottom() is top + height - 1, so adding 6 leaves a gap of 5. A box at top 5 and 238
    // high has its bottom at 242, and the text starts at 248.
    const int below = GroupBox1->geometry().bottom() + 6;
    Marks->move(Marks->x(), below);
    Button1->move(Button1->x(), below + Marks->height() + 4);
    setFixedSize(kWidth, Button1->geometry().bottom() + 9);
    // Done after the size is fixed, so the placement can take the final size into account.
    MoveOntoScreen(this, {120, 20});
    designWindow_->hide();
    ShowInFront(this);
    Button1->setFocus(Qt::OtherFocusReason);
    // A screen reader speaks the window's title as it opens, not its lines.
    Announce(this, Marks->text());
}

void SectionTableWindow::BuildTable(const calc::CurrentTable &table, calc::Conductor conductor,
                                    std::optional<int> column, std::optional<int> row)
{
    // Deleting the box deletes its child labels as well, so the lists would hold dangling pointers
    // if they were not cleared along with it.
    delete GroupBox1;
    ColumnHeadings.clear();
    RowHeadings.clear();
    Cells.clear();
    // Integer division shares 541 - 85 - 5 = 451 among the columns: six columns get 75 each, with
    // cells 72 wide. The table must have at least one column.
    const int pitch = (kBox.width() - kFirstColumn - 5) / table.Columns();
    const QString caption = ToQString(table.caption) + u", "_s + ToQString(calc::ConductorName(conductor)) + u" (А)"_s;
    // Ten rows make the box 65 + 10 · 17 + 3 = 238 high.
    GroupBox1 = NewTableBox(this, "GroupBox1", kBox.adjusted(0, 0, 0, kRowTop + table.Rows() * kRowPitch + 3), caption);
    QGroupBox *box = GroupBox1;
    SectionHeading = NewHeadingCell(box, "SectionHeading", {10, kHeadingTop, kFirstColumn - 15, kHeadingHeight},
                                    u"Сечение\n(мм кв.)"_s);
    // Comparing an index with an empty optional gives false, so without a column or row nothing is
    // marked, here and below.
    for (int c = 0; c < table.Columns(); ++c)
        ColumnHeadings << NewHeadingCell(box, "ColumnHeading", {kFirstColumn + c * pitch, kHeadingTop, pitch - 3, kHeadingHeight},
                                         ColumnName(table, c), MarkOf(c == column, false));
    for (int r = 0; r < table.Rows(); ++r) {
        const int top = kRowTop + r * kRowPitch;
        const QString title = RowTitle(table, r);
        RowHeadings << NewCell(box, "RowHeading", {10, top, kFirstColumn - 15, kRowPitch - 2}, SectionText(table, r),
                               MarkOf(false, r == row));
        RowHeadings.back()->setAccessibleName(title);
        QList<QLabel *> cells;
        for (int c = 0; c < table.Columns(); ++c) {
            const QString text = ToQString(calc::CellText(table, conductor, r, c));
            // A current of 0 means the table has no rating there; the cell's spoken text is then
            // "нет" in place of the visible one.
            const bool rated = table.Current(conductor, r, c) != 0;
            const QString description = c == column ? ColumnName(table, c) + u", отмеченный столбец"_s : ColumnName(table, c);
            cells << NewValueCell(box, "Cell", {kFirstColumn + c * pitch, top, pitch - 3, kRowPitch - 2}, text, title,
                                  rated ? text : u"нет"_s, description, MarkOf(c == column, r == row));
        }
        Cells << cells;
    }
    // Qt keeps a child hidden when it is added to a parent already on screen, so the new box needs
    // this if the window is open during a rebuild.
    box->show();
}

// Reverses the swap made by Open() and returns the focus to the button that opened the window, so
// keyboard users continue where they left off.
void SectionTableWindow::Button1Click()
{
    hide();
    ShowInFront(designWindow_);
    opener_->setFocus(Qt::OtherFocusReason);
}
