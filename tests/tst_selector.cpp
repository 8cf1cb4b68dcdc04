// The material selector: material rows, the custom row and its "OK", on a
// fixed list, an editable list and the temperature panel's list.

#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/ErrorWindow.h"
#include "panels/ResistancePanel.h"
#include "panels/TemperaturePanel.h"
#include "panels/LengthPanel.h"

using namespace testsupport;

namespace {

enum PanelId { Resistance, Length, Temperature };

// One panel's selector with the inputs and button of its calculation.
struct SelectorUnderTest {
    QComboBox *list;
    QLabel *coefficient;
    QLineEdit *field;
    QPushButton *ok;
    QList<QWidget *> customControls;
    QLineEdit *input1;
    QLineEdit *input2;
    QPushButton *result;
    QLabel *resultLabel;
};

// Shows the panel as the user reaches it and answers its selector.
SelectorUnderTest Open(PanelId id)
{
    switch (id) {
    case Resistance: {
        TFrame2 *f = Form1->Frame21;
        return {f->ComboBox1, f->Label3, f->Edit1, f->Button1, {f->Label1, f->Edit1, f->Button1},
                f->Edit2, f->Edit3, f->BitBtn1, f->Label7};
    }
    case Length: {
        Click(Form1->Button2);
        TFrame5 *f = Form1->Frame51;
        return {f->ComboBox1, f->Label3, f->Edit1, f->Button1, {f->Label1, f->Edit1, f->Button1},
                f->Edit2, f->Edit3, f->BitBtn1, f->Label6};
    }
    case Temperature: {
        Click(Form1->RadioButton2);
        TFrame3 *f = Form1->Frame31;
        return {f->ComboBox1, f->Label3, f->Edit1, f->Button1, {f->Label1, f->Label6, f->Edit1, f->Button1},
                f->Edit2, f->Edit3, f->BitBtn1, f->Label4};
    }
    }
    return {};
}

QString CustomControlsShown(const SelectorUnderTest &s)
{
    QString shown;
    for (QWidget *control : s.customControls)
        shown += Shown(control) ? u'1' : u'0';
    return shown;
}

void Calculate(const SelectorUnderTest &s, const QString &x, const QString &y)
{
    Type(s.input1, x);
    Type(s.input2, y);
    Click(s.result);
}

}  // namespace

class SelectorTest : public ProgramTest {
    Q_OBJECT
private slots:
    void rowsAndCustomValue_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("row5");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("withCustom");
        // Inputs are d and L, R and d, R and t; the custom coefficient is 0.05.
        QTest::newRow("resistance, fixed list") << int(Resistance) << "0,49" << "1" << "1" << "0,0635";
        QTest::newRow("length, editable list") << int(Length) << "0,49" << "1" << "1" << "15,7";
        QTest::newRow("temperature, fixed list") << int(Temperature) << "-0,000005" << "1" << "28" << "1,5";
    }
    void rowsAndCustomValue()
    {
        QFETCH(int, panel);
        QFETCH(QString, row5);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, withCustom);
        const SelectorUnderTest s = Open(PanelId(panel));
        const QString allHidden(s.customControls.size(), u'0');
        const QString allShown(s.customControls.size(), u'1');
        const QString bad = QString::fromUtf16(kBadNumber);

        Choose(s.list, 5);
        QCOMPARE(s.coefficient->text(), row5);
        QCOMPARE(CustomControlsShown(s), allHidden);

        // The custom row: empty coefficient, controls shown, "0" in the field.
        Choose(s.list, 8);
        QCOMPARE(s.coefficient->text(), QString());
        QCOMPARE(CustomControlsShown(s), allShown);
        QCOMPARE(s.field->text(), QStringLiteral("0"));
        Calculate(s, x, y);
        QCOMPARE(ShownError(), bad);
        PressErrorOk();

        // "OK" copies the field as it stands; the calculation trims it.
        Type(s.field, QStringLiteral(" 0,05 "));
        QCOMPARE(s.coefficient->text(), QString());
        Click(s.ok);
        QCOMPARE(s.coefficient->text(), QStringLiteral(" 0,05 "));
        Click(s.result);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(s.resultLabel->text(), withCustom);

        // A later edit waits for "OK"; a text that is not a number fails the calculation.
        Type(s.field, QStringLiteral("abc"));
        QCOMPARE(s.coefficient->text(), QStringLiteral(" 0,05 "));
        Click(s.ok);
        QCOMPARE(s.coefficient->text(), QStringLiteral("abc"));
        QCOMPARE(CustomControlsShown(s), allShown);
        Click(s.result);
        QCOMPARE(ShownError(), bad);
        PressErrorOk();
        QCOMPARE(s.resultLabel->text(), withCustom);

        // Choosing the custom row again puts "0" back.
        Choose(s.list, 8);
        QCOMPARE(s.field->text(), QStringLiteral("0"));
        QCOMPARE(s.coefficient->text(), QString());

        // A material after a confirmed custom value: the table text, controls
        // hidden, the field keeps its text.
        Type(s.field, QStringLiteral("0,2"));
        Click(s.ok);
        Choose(s.list, 5);
        QCOMPARE(s.coefficient->text(), row5);
        QCOMPARE(CustomControlsShown(s), allHidden);
        QCOMPARE(s.field->text(), QStringLiteral("0,2"));
    }

    void typingIntoTheEditableList()
    {
        const SelectorUnderTest s = Open(Length);
        QCOMPARE(s.list->currentIndex(), 0);

        TypeIntoList(s.list, QStringLiteral("Al"));
        QCOMPARE(s.list->currentIndex(), -1);
        QCOMPARE(s.coefficient->text(), QStringLiteral("0,0175"));
        QCOMPARE(CustomControlsShown(s), QStringLiteral("000"));

        Choose(s.list, 8);
        Type(s.field, QStringLiteral("0,05"));
        Click(s.ok);
        s.list->lineEdit()->selectAll();
        TypeIntoList(s.list, QStringLiteral("x"));
        QCOMPARE(s.list->currentIndex(), -1);
        QCOMPARE(s.list->currentText(), QStringLiteral("x"));
        QCOMPARE(s.coefficient->text(), QStringLiteral("0,05"));
        QCOMPARE(CustomControlsShown(s), QStringLiteral("111"));
    }

    // Undo and redo work in an editable list's text as in any field, and
    // leave the row unchosen and the coefficient as it was.
    void undoAndRedoInTheEditableList_data()
    {
        QTest::addColumn<QString>("edit");  // "\b" presses Backspace, "*" selects the whole text
        QTest::addColumn<QString>("edited");
        QTest::newRow("typed at the end") << "xy" << "Алюминий   p=0,0281xy";
        QTest::newRow("Backspace") << "\b" << "Алюминий   p=0,028";
        QTest::newRow("typed over the whole text") << "*Cu" << "Cu";
    }
    void undoAndRedoInTheEditableList()
    {
        QFETCH(QString, edit);
        QFETCH(QString, edited);
        const SelectorUnderTest s = Open(Length);
        Choose(s.list, 1);
        const QString chosen = s.list->currentText();
        QLineEdit *text = s.list->lineEdit();
        for (QChar c : edit) {
            if (c == u'\b')
                QTest::keyClick(text, Qt::Key_Backspace);
            else if (c == u'*')
                text->selectAll();
            else
                TypeIntoList(s.list, QString(c));
        }
        const auto unchanged = [&](const QString &shownText) {
            QCOMPARE(text->text(), shownText);
            QCOMPARE(s.list->currentIndex(), -1);
            QCOMPARE(s.coefficient->text(), QStringLiteral("0,0281"));
            QCOMPARE(CustomControlsShown(s), QStringLiteral("000"));
        };
        unchanged(edited);
        QVERIFY(text->isUndoAvailable());
        QTest::keySequence(text, QKeySequence::Undo);
        unchanged(chosen);
        QTest::keySequence(text, QKeySequence::Redo);
        unchanged(edited);
        QTest::keySequence(text, QKeySequence::Undo);
        unchanged(chosen);
    }

    // The text of a row typed in full is still only typed text: leaving the
    // list or pressing Enter chooses no row and adds none.
    void typedRowTextIsNoChoice()
    {
        const SelectorUnderTest s = Open(Length);
        s.list->lineEdit()->selectAll();
        TypeIntoList(s.list, QStringLiteral("Другое..."));
        QCOMPARE(s.list->currentText(), QStringLiteral("Другое..."));
        QTest::keyClick(s.list->lineEdit(), Qt::Key_Return);
        s.input1->setFocus();
        Click(s.result);
        PressErrorOk();
        QCOMPARE(s.list->count(), 9);
        QCOMPARE(s.list->currentIndex(), -1);
        QCOMPARE(s.coefficient->text(), QStringLiteral("0,0175"));
        QCOMPARE(CustomControlsShown(s), QStringLiteral("000"));
    }
};

VELTARIN_TEST_MAIN(SelectorTest)
#include "tst_selector.moc"
