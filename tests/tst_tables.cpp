// The two reference tables: their grids, their fixed texts under either
// separator, and which table the mode "Таблицы" brings up.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "panels/LengthPanel.h"
#include "tables/HeatingTable.h"
#include "tables/CopperLoadTable.h"

#include <QGroupBox>
#include <QLabel>

using namespace testsupport;

namespace {

// Checks the heating and copper tables as the user would see them: layout and colours, literal
// cell texts, and the panel that each click brings up. TableBox picks the group box by a short
// name, Cells lists its labels, and Texts turns them into sorted strings that are compared with
// the two constant lists. The helpers go through Form1 on each call and keep no pointer, so they
// can be used again after StartProgram.
QGroupBox *TableBox(const QString &table)
{
    // Any name other than "heating" selects the copper table.
    return table == u"heating" ? Form1->Frame111->GroupBox1 : Form1->Frame121->GroupBox1;
}

QList<QLabel *> Cells(QGroupBox *box) { return box->findChildren<QLabel *>(Qt::FindDirectChildrenOnly); }

// Every cell of a table as "LabelN=text", in label order.
QStringList Texts(QGroupBox *box)
{
    QStringList texts;
    for (QLabel *cell : Cells(box))
        texts << cell->objectName() + u'=' + cell->text();
    // Sorts by the number after "Label": the part before the first "=" is taken and its five
    // letters dropped. "Label10=4" gives 10 and follows "Label9=3", whereas a plain text sort
    // would put it before "Label2".
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
        return a.section(u'=', 0, 0).mid(5).toInt() < b.section(u'=', 0, 0).mid(5).toInt();
    });
    return texts;
}

// Kept in label number order, because Texts returns that order and the lists are compared element
// by element. The decimal commas are part of the fixed text.
const QStringList kHeatingTexts = {
    "Label1=при температуре 700 С (мм)", "Label2=1", "Label3=2", "Label4=0,45", "Label5=0,55", "Label6=4",
    "Label7=Диаметр нихромовой проволоки", "Label8=Допустимая сила тока (А)", "Label9=3",
    "Label10=Площадь поперечного сечения", "Label11=0,85", "Label12=0,75", "Label13=0,159", "Label14=0,0707",
    "Label15=0,3", "Label16=0,17", "Label17=6", "Label18=5", "Label19=7", "Label20=0,65", "Label21=0,238",
    "Label22=0,442", "Label23=0,57", "Label24=проволоки (мм кв.)", "Label25=0,0227", "Label26=0,332"};

const QStringList kCopperTexts = {
    "Label1=допустимый ток (А)", "Label2=Наибольший", "Label3=Параметр", "Label4=Сечение провода (мм кв.)",
    "Label5=0,05", "Label6=0,07", "Label7=0,1", "Label8=0,2", "Label9=0,4", "Label10=0,5", "Label11=2",
    "Label12=1,5", "Label13=1", "Label14=2,5", "Label15=4", "Label16=6", "Label17=11", "Label18=0,7",
    "Label19=0,3", "Label20=0,7", "Label21=1", "Label22=1,3", "Label23=2,5", "Label24=10", "Label25=14",
    "Label26=20", "Label27=3,5", "Label28=4", "Label29=5", "Label30=7", "Label31=30", "Label32=17",
    "Label33=25", "Label34=54"};

// Returns null both when no panel is shown and when more than one is, so a comparison with the
// expected panel fails in either case.
QWidget *OnlyVisiblePanel()
{
    QWidget *visible = nullptr;
    for (QWidget *panel : Form1->Panels()) {
        if (!Shown(panel))
            continue;
        if (visible)
            return nullptr;
        visible = panel;
    }
    return visible;
}

}  // namespace

class TablesTest : public ProgramTest {
    Q_OBJECT
private slots:
    // The counts equal the lengths of the text lists above; a cell added to or removed from a
    // table changes both.
    void gridIsSound_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("cells");
        QTest::newRow("heating elements") << "heating" << 26;
        QTest::newRow("copper wire loads") << "copper" << 34;
    }
    // Black cells with white text, each text whole and at the top of its
    // cell, no two cells overlapping, all inside the navy box.
    void gridIsSound()
    {
        QFETCH(QString, table);
        QFETCH(int, cells);
        QGroupBox *box = TableBox(table);
        QCOMPARE(box->palette().color(QPalette::Window), QColor(0, 0, 128));
        // A child widget paints its palette's window colour only with this flag set, so the colour
        // alone would prove nothing.
        QVERIFY(box->autoFillBackground());
        const QList<QLabel *> labels = Cells(box);
        QCOMPARE(labels.size(), cells);

        // Faults are collected rather than failing at the first, so one run names every bad cell.
        QStringList faults;
        for (QLabel *cell : labels) {
            const QString name = cell->objectName();
            const QFontMetrics metrics = cell->fontMetrics();
            // Cells are direct children of the box, so their geometry is already in its
            // coordinates.
            if (!box->rect().contains(cell->geometry()))
                faults << name + " outside the box";
            if (metrics.horizontalAdvance(cell->text()) > cell->width() || metrics.height() > cell->height())
                faults << name + " clips its text";
            if (cell->alignment() != (Qt::AlignLeft | Qt::AlignTop) || cell->wordWrap())
                faults << name + " is not one line at the top left";
            if (!cell->autoFillBackground() || cell->palette().color(QPalette::Window) != QColor(0, 0, 0)
                || cell->palette().color(QPalette::WindowText) != QColor(255, 255, 255)
                || cell->font().pixelSize() != 11 || cell->font().bold())
                faults << name + " has the wrong look";
            // The name comparison reports each overlapping pair once: Label10 against Label2 is
            // reported from Label10, which sorts first as text. Cells that merely touch do not
            // intersect.
            for (QLabel *other : labels)
                if (other != cell && other->objectName() > name && other->geometry().intersects(cell->geometry()))
                    faults << name + " overlaps " + other->objectName();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void textsAreFixedUnderEitherSeparator_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("comma") << QChar(u',');
        QTest::newRow("point") << QChar(u'.');
    }
    void textsAreFixedUnderEitherSeparator()
    {
        QFETCH(QChar, separator);
        // Starts the program with the row's separator before any table is opened or read.
        StartProgram(separator.unicode());
        Click(Form1->Button6);
        Click(Form1->RadioButton8);
        // The heating table is hidden by now, but the labels of a hidden panel can still be read.
        QCOMPARE(Texts(TableBox("heating")), kHeatingTexts);
        QCOMPARE(Texts(TableBox("copper")), kCopperTexts);
        QCOMPARE(TableBox("heating")->title(), QStringLiteral("Таблица для расчета нагревательных элементов"));
        QCOMPARE(TableBox("copper")->title(), QStringLiteral("Допустимые нагрузки медных проводов (монтажных)"));
    }

    void tablesModeAlwaysOpensOnTheFirstTable()
    {
        Click(Form1->Button6);
        QCOMPARE(OnlyVisiblePanel(), static_cast<QWidget *>(Form1->Frame111));
        Click(Form1->RadioButton8);
        QCOMPARE(OnlyVisiblePanel(), static_cast<QWidget *>(Form1->Frame121));

        // Leaves the mode while the second table is chosen; otherwise the return below could not
        // show that the choice is reset.
        Click(Form1->Button2);
        QCOMPARE(OnlyVisiblePanel(), static_cast<QWidget *>(Form1->Frame51));

        Click(Form1->Button6);
        QCOMPARE(OnlyVisiblePanel(), static_cast<QWidget *>(Form1->Frame111));
        // The radio buttons must agree with the panel, not just the panel be right.
        QVERIFY(Form1->RadioButton7->isChecked());
        QVERIFY(!Form1->RadioButton8->isChecked());
        QCOMPARE(Texts(TableBox("heating")), kHeatingTexts);
    }
};

VELTARIN_TEST_MAIN(TablesTest)
#include "tst_tables.moc"
