// Looks: the current mode's caption readable, every list dropping down below
// its box with rows of one height and its coefficients in one column, and the
// reference tables' frames at several scales.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "panels/FusingCurrentPanel.h"
#include "panels/FusingDiameterPanel.h"
#include "panels/LengthPanel.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"
#include "tables/CopperLoadTable.h"
#include "tables/HeatingTable.h"
#include "widgets/Style.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <set>

using namespace testsupport;

namespace {

double Luminance(QRgb pixel) { return qGray(pixel); }

// The darkest pixel inside a widget's picture, its frame left out.
QColor DarkestInside(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (Luminance(image.pixel(x, y)) < Luminance(darkest))
                darkest = image.pixel(x, y);
    return QColor(darkest);
}

// The lists of the five panels with a material selector, each brought on
// screen by the clicks that reach it.
QList<QComboBox *> ListsOnScreen()
{
    QList<QComboBox *> lists;
    const auto reach = [&](std::initializer_list<QAbstractButton *> path, QWidget *panel) {
        for (QAbstractButton *button : path)
            if (button->isEnabled() && !button->isChecked())
                Click(button);
        lists << panel->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    };
    TForm1 *f = Form1;
    reach({f->Button2, f->Button1}, f->Frame21);
    reach({f->RadioButton2}, f->Frame31);
    reach({f->Button2}, f->Frame51);
    reach({f->Button4, f->RadioButton4}, f->Frame81);
    reach({f->Button5, f->RadioButton6}, f->Frame101);
    return lists;
}

// The picture of one row of a list as its popup draws it.
QImage RowPicture(QComboBox *list, int row)
{
    QAbstractItemView *view = list->view();
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = QRect(0, 0, list->width(), view->sizeHintForRow(row));
    QImage picture(option.rect.size(), QImage::Format_RGB32);
    picture.fill(option.palette.color(QPalette::Base));
    QPainter painter(&picture);
    list->itemDelegate()->paint(&painter, option, list->model()->index(row, 0));
    return picture;
}

// The leftmost column from `from` on with ink darker than the background.
int FirstInk(const QImage &picture, int from)
{
    for (int x = from; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (Luminance(picture.pixel(x, y)) < 160)
                return x;
    return -1;
}

}  // namespace

class LooksTest : public ProgramTest {
    Q_OBJECT
private slots:
    // The current mode's button is disabled and its caption is the user's
    // "you are here": readable (3:1 at least against the face), and still
    // plainly paler than an enabled caption.
    void currentModeCaptionIsReadable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("R-сопротивление, blue when enabled") << 0;
        QTest::newRow("Таблицы") << 5;
    }
    void currentModeCaptionIsReadable()
    {
        QFETCH(int, mode);
        QPushButton *current = Form1->ModeButtons()[std::size_t(mode)];
        QPushButton *other = Form1->ModeButtons()[std::size_t(mode == 0 ? 5 : 0)];
        if (current->isEnabled())
            Click(current);
        QVERIFY(!current->isEnabled() && other->isEnabled());
        const QColor face = current->grab().toImage().pixel(3, current->height() / 2);

        const double disabled = ContrastRatio(DarkestInside(current), face);
        const double enabled = ContrastRatio(DarkestInside(other), face);
        QVERIFY2(disabled >= 3.0, qPrintable(QString::number(disabled)));
        QVERIFY2(enabled > 2 * disabled, qPrintable(QStringLiteral("%1 against %2").arg(enabled).arg(disabled)));
    }

    // Fixed and editable lists alike drop down below their box, with rows of
    // one height in all of them.
    void listsDropDownBelowTheirBox()
    {
        std::set<int> heights;
        for (QComboBox *list : ListsOnScreen()) {
            list->showPopup();
            QWidget *popup = list->view()->window();
            QVERIFY(popup->isVisible());
            // Its frame may share the box's bottom line.
            QVERIFY2(popup->y() >= list->mapToGlobal(QPoint(0, list->height() - 1)).y(),
                     qPrintable(list->parentWidget()->objectName()));
            for (int row = 0; row < list->count(); ++row)
                heights.insert(list->view()->visualRect(list->model()->index(row, 0)).height());
            list->hidePopup();
        }
        QCOMPARE(heights.size(), std::size_t(1));
    }

    // The part of each row after its blanks starts at one column for the
    // whole list, while the texts the list reports keep their blanks.
    void coefficientsStandInOneColumn()
    {
        for (QComboBox *list : ListsOnScreen()) {
            const QString where = list->parentWidget()->objectName();
            list->showPopup();  // the rows as the open list draws them
            list->hidePopup();
            QVERIFY2(list->itemText(0).contains(QStringLiteral("  ")), qPrintable(where));
            const QFontMetrics metrics(list->view()->font());
            QList<int> rows;
            int widestName = 0;
            int textLeft = list->width();
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->itemText(row);
                if (!text.contains(u' '))
                    continue;
                rows << row;
                widestName = std::max(widestName, metrics.horizontalAdvance(text.left(text.indexOf(u' '))));
                textLeft = std::min(textLeft, FirstInk(RowPicture(list, row), 0));
            }
            QSet<int> columns;
            for (int row : rows)
                columns.insert(FirstInk(RowPicture(list, row), textLeft + widestName + 1));
            QVERIFY2(columns.size() == 1 && !columns.contains(-1),
                     qPrintable(where + QStringLiteral(": columns ") + QString::number(columns.size())));
        }
    }

    // Outside the frame of a reference table no navy shows, at any scale: on
    // its left, right and bottom the first pixel met from outside that is
    // not the panel's own is a line of the frame. (Above the frame line the
    // caption stands on navy, as designed.)
    void tableFramesShowNoNavyOutside_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("scale");
        for (int table : {1, 2})
            for (double scale : {1.0, 1.25, 1.5, 2.0})
                QTest::addRow("table %d at %.2f", table, scale) << table << scale;
    }
    void tableFramesShowNoNavyOutside()
    {
        QFETCH(int, table);
        QFETCH(double, scale);
        QWidget *panel = table == 1 ? static_cast<QWidget *>(Form1->Frame111) : Form1->Frame121;
        QGroupBox *box = panel->findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
        const QRgb outside = qRgb(255, 0, 255);
        QImage picture((QSizeF(panel->size()) * scale).toSize(), QImage::Format_RGB32);
        picture.setDevicePixelRatio(scale);
        picture.fill(outside);
        panel->render(&picture, {}, {}, QWidget::DrawChildren);
        const QRgb navy = qRgb(0, 0, 128);

        const auto device = [scale](double logical) { return int(std::lround(logical * scale)); };
        const int top = device(box->y() + box->fontMetrics().height() / 2);  // the frame's top line
        const int bottom = device(box->geometry().bottom());
        const int left = device(box->x());
        const int right = device(box->geometry().right());
        QStringList stray;
        const auto firstMet = [&](int x, int y, int dx, int dy) {
            while (picture.pixel(x, y) == outside) {
                x += dx;
                y += dy;
            }
            if (picture.pixel(x, y) == navy)
                stray << QStringLiteral("%1,%2").arg(x).arg(y);
        };
        for (int y = top; y <= bottom; ++y) {
            firstMet(0, y, 1, 0);
            firstMet(picture.width() - 1, y, -1, 0);
        }
        for (int x = left; x <= right; ++x)
            firstMet(x, picture.height() - 1, 0, -1);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("navy met first at ") + stray.mid(0, 5).join(u' ')));
    }
};

VELTARIN_TEST_MAIN(LooksTest)
#include "tst_looks.moc"
