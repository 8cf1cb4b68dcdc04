// Keyboard, clipboard and screen-reader access: Enter in a field, Enter and
// Escape in the secondary windows, copying a result, the fields' names.

#include "support/TestSupport.h"

#include "widgets/FieldNames.h"
#include "app/MainWindow.h"
#include "app/AboutWindow.h"
#include "app/ErrorWindow.h"
#include "panels/LengthPanel.h"
#include "panels/ResistancePanel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>

using namespace testsupport;

namespace {

TFrame2 *Panel() { return Form1->Frame21; }

QString AccessibleName(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

// Presses a key where the keyboard focus of `window` is, as a user does.
void PressKey(QWidget *window, Qt::Key key)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

// The line edits the user types into (an editable list's own text box aside).
QList<QLineEdit *> InputFields(QWidget *holder)
{
    QList<QLineEdit *> fields;
    for (QLineEdit *field : holder->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(field->parentWidget()))
            fields << field;
    return fields;
}

}  // namespace

class AccessTest : public ProgramTest {
    Q_OBJECT
private slots:
    // Enter in a field runs the same calculation as a click on "РЕЗУЛЬТАТ",
    // errors included.
    void enterInFieldPressesResult_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("Return in diameter") << "Edit2" << int(Qt::Key_Return) << "0,5" << "0,889" << "";
        QTest::newRow("keypad Enter in length") << "Edit3" << int(Qt::Key_Enter) << "0,5" << "0,889" << "";
        QTest::newRow("not a number") << "Edit3" << int(Qt::Key_Return) << "0,5x" << "0"
                                      << QString::fromUtf16(kBadNumber);
        QTest::newRow("zero diameter") << "Edit2" << int(Qt::Key_Return) << "0" << "0"
                                       << QString::fromUtf16(kZeroValue);
    }
    void enterInFieldPressesResult()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, diameter);
        QFETCH(QString, result);
        QFETCH(QString, error);
        Type(Panel()->Edit2, diameter);
        Type(Panel()->Edit3, QStringLiteral("10"));
        QTest::keyClick(Panel()->findChild<QLineEdit *>(field), Qt::Key(key));
        QCOMPARE(ShownError(), error);
        QCOMPARE(Panel()->Label7->text(), result);
    }

    void enterInCustomValueFieldConfirmsIt()
    {
        Choose(Panel()->ComboBox1, 8);
        Type(Panel()->Edit1, QStringLiteral("0,05"));
        QTest::keyClick(Panel()->Edit1, Qt::Key_Return);
        QCOMPARE(ShownError(), QString());
        QCOMPARE(Panel()->Label3->text(), QStringLiteral("0,05"));
        QCOMPARE(Panel()->Label7->text(), QStringLiteral("0"));
    }

    // In every panel, Enter in any field presses exactly one button: the
    // panel's "РЕЗУЛЬТАТ", or the "OK" of a custom-value field.
    void everyFieldPressesOneButton()
    {
        for (QWidget *panel : Form1->Panels()) {
            for (QLineEdit *field : InputFields(panel)) {
                QList<QAbstractButton *> buttons = panel->findChildren<QAbstractButton *>();
                std::vector<std::unique_ptr<QSignalSpy>> spies;
                for (QAbstractButton *button : buttons)
                    spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
                QTest::keyClick(field, Qt::Key_Return);
                QStringList pressed;
                for (std::size_t i = 0; i < spies.size(); ++i)
                    if (!spies[i]->isEmpty())
                        pressed << buttons[qsizetype(i)]->objectName() + u' ' + buttons[qsizetype(i)]->text();
                const QString where = panel->objectName() + u'.' + field->objectName();
                QVERIFY2(pressed.size() == 1, qPrintable(where + QStringLiteral(": ") + pressed.join(u',')));
                QVERIFY2(pressed.front() == QStringLiteral("BitBtn1 РЕЗУЛЬТАТ") || pressed.front().endsWith(u" OK"),
                         qPrintable(where + QStringLiteral(": ") + pressed.front()));
                if (!ShownError().isEmpty())
                    PressErrorOk();
            }
        }
    }

    void secondaryWindowsCloseOnEnterAndEscape_data()
    {
        QTest::addColumn<bool>("about");
        QTest::addColumn<int>("key");
        QTest::newRow("error, Return") << false << int(Qt::Key_Return);
        QTest::newRow("error, keypad Enter") << false << int(Qt::Key_Enter);
        QTest::newRow("error, Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("about, Return") << true << int(Qt::Key_Return);
        QTest::newRow("about, Escape") << true << int(Qt::Key_Escape);
    }
    void secondaryWindowsCloseOnEnterAndEscape()
    {
        QFETCH(bool, about);
        QFETCH(int, key);
        if (about && Form13->findChildren<QAbstractButton *>().isEmpty())
            QSKIP("the about window has no button yet");
        Type(Panel()->Edit2, QStringLiteral("0,5"));
        Click(Panel()->RadioButton2);
        QWidget *window = about ? static_cast<QWidget *>(Form13) : static_cast<QWidget *>(Form4);
        if (about)
            Click(Form1->BitBtn1);
        else
            Click(Panel()->BitBtn1);
        QVERIFY(window->isVisible() && !Form1->isVisible());

        PressKey(window, Qt::Key(key));
        QVERIFY(Form1->isVisible());
        QVERIFY(!Form4->isVisible() && !Form13->isVisible());
        QCOMPARE(Panel()->Edit2->text(), QStringLiteral("0,5"));
        QVERIFY(Panel()->RadioButton2->isChecked());
    }

    void resultCanBeSelectedAndCopied()
    {
        QLabel *result = Panel()->Label7;
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        Type(Panel()->Edit2, QStringLiteral("0,5"));
        Type(Panel()->Edit3, QStringLiteral("10"));
        Click(Panel()->BitBtn1);
        QCOMPARE(result->text(), QStringLiteral("0,889"));

        // The context menu's one entry copies the whole result when nothing is selected.
        QCOMPARE(result->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(result->actions().size(), 1);
        QAction *copy = result->actions().front();
        QCOMPARE(copy->text(), QStringLiteral("Копировать"));
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,889"));

        // A mouse drag selects, Ctrl+C copies the selection.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        const int y = result->height() / 2;
        const int end = result->fontMetrics().horizontalAdvance(QStringLiteral("0,8"));
        QTest::mousePress(result, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(result, QPoint(end, y));
        QTest::mouseRelease(result, Qt::LeftButton, {}, QPoint(end, y));
        QCOMPARE(result->selectedText(), QStringLiteral("0,8"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(result));
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,8"));
        // A plain click drops the selection; Ctrl+C then copies the whole result.
        QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(end, y));
        QVERIFY(!result->hasSelectedText());
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,889"));

        // Tab moves on from the button before the result, never onto the result.
        Panel()->BitBtn1->setFocus();
        QTest::keyClick(Panel()->BitBtn1, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != static_cast<QWidget *>(result));
    }

    // A paste longer than Qt's default limit of 32 767 characters is taken
    // whole: cut, it could read as another number.
    void longPasteIsTakenWhole_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("a million zeros, then 1") << QString(1000000, u'0') + u'1' << "0,0889" << "";
        QTest::newRow("zeros, then not a number") << QStringLiteral("0,") + QString(40000, u'0') + u'x' << "0"
                                                  << QString::fromUtf16(kBadNumber);
    }
    void longPasteIsTakenWhole()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QFETCH(QString, error);
        Type(Panel()->Edit2, QStringLiteral("0,5"));
        Panel()->Edit3->clear();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(Panel()->Edit3, QKeySequence::Paste);
        QCOMPARE(Panel()->Edit3->text().size(), pasted.size());
        Click(Panel()->BitBtn1);
        QCOMPARE(ShownError(), error);
        QCOMPARE(Panel()->Label7->text(), result);
    }

    // A screen reader names a field by its caption, and follows the caption's
    // changes. (The names are given once a screen reader listens.)
    void fieldsAreNamedByTheirCaptions()
    {
        QAccessible::setActive(true);
        QCOMPARE(AccessibleName(Panel()->Edit2), QStringLiteral("Введите диаметр провода (мм)"));
        QCOMPARE(AccessibleName(Panel()->Edit3), QStringLiteral("Введите длину провода (м)"));
        QCOMPARE(AccessibleName(Panel()->Edit1), QStringLiteral("Введите собственное значение"));
        Click(Panel()->RadioButton2);
        QCOMPARE(AccessibleName(Panel()->Edit2), QStringLiteral("Введите площадь поперечного сечения провода (мм кв.)"));

        // Every field of every panel has a caption label beside it in its parent.
        for (QLineEdit *field : InputFields(Form1)) {
            const QString name = AccessibleName(field);
            bool captioned = false;
            for (QLabel *label : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
                captioned = captioned || (!name.isEmpty() && label->text() == name);
            QVERIFY2(captioned, qPrintable(field->parentWidget()->objectName() + u'.' + field->objectName()
                                           + QStringLiteral(" is named \"") + name + u'"'));
        }
    }

    // A screen reader asks a control that shows afresh, as a new object: what
    // it learned of it while hidden is not kept. A control that stays shown,
    // and the window, stay the objects it knows.
    void shownControlIsNewToScreenReader()
    {
        QAccessible::setActive(true);
        TFrame5 *panel = Form1->Frame51;
        const QList<QObject *> kept{Form1, Form1->Button3, Form1->Label4};
        const QList<QObject *> shown{panel, panel->Edit2, panel->Label7};
        QHash<QObject *, QAccessible::Id> before;
        for (QObject *object : kept + shown) {
            QAccessibleInterface *known = QAccessible::queryAccessibleInterface(object);
            before[object] = QAccessible::uniqueId(known);
            QCOMPARE(known->state().invisible, shown.contains(object));
        }
        Click(Form1->Button2);
        for (QObject *object : kept + shown) {
            QAccessibleInterface *now = QAccessible::queryAccessibleInterface(object);
            QCOMPARE(QAccessible::uniqueId(now) == before[object], kept.contains(object));
            QVERIFY(!now->state().invisible);
        }
    }

    // A caption of two stacked lines: the first names the field, the second
    // describes it; a heading further up and a label beside it do not count.
    void twoLineCaption()
    {
        QWidget holder;
        auto *heading = new QLabel(QStringLiteral("Материалы"), &holder);
        heading->setGeometry(0, 10, 131, 13);
        auto *caption = new QLabel(QStringLiteral("Введите собственное значение"), &holder);
        caption->setGeometry(10, 50, 161, 13);
        auto *note = new QLabel(QStringLiteral("(с учетом знака)"), &holder);
        note->setGeometry(50, 65, 86, 13);
        auto *beside = new QLabel(QStringLiteral("P="), &holder);
        beside->setGeometry(190, 65, 26, 13);
        auto *field = new QLineEdit(&holder);
        field->setGeometry(5, 80, 176, 21);
        auto *lone = new QLineEdit(&holder);
        lone->setGeometry(300, 80, 100, 21);
        NameFieldsByCaptions(&holder);
        QCOMPARE(AccessibleName(field), QStringLiteral("Введите собственное значение"));
        QCOMPARE(field->accessibleDescription(), QStringLiteral("(с учетом знака)"));
        QCOMPARE(AccessibleName(lone), QString());
    }
};

VELTARIN_TEST_MAIN(AccessTest)
#include "tst_access.moc"
