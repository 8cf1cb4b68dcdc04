// The design window as an electrician uses it: what it shows always belongs
// to the inputs on screen, the drop mode starts on the area, an error names
// its field and leads back into it, a long message is shown whole, the working
// has room in a window that can grow, and the heater shows every figure the
// command line prints.

#include "support/TestSupport.h"

#include "app/DesignWindow.h"
#include "app/ErrorWindow.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "frontends/cli/Arguments.h"
#include "frontends/cli/Calculation.h"
#include "panels/DropPanel.h"
#include "panels/FaultPanel.h"
#include "panels/GaugePanel.h"
#include "panels/HeaterPanel.h"
#include "panels/SectionPanel.h"
#include "panels/ResistancePanel.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace testsupport;

namespace {

DesignWindow &W() { return *FormDesign; }

// Whether the panel shows no results, no warning and no working.
bool Cleared(const DesignPanel *panel)
{
    return ShownResults(panel).isEmpty() && panel->Warnings->text().isEmpty() && !panel->Warnings->isVisibleTo(panel)
           && panel->Working->toPlainText().isEmpty();
}

// veltarin-calc's values for its arguments (split at blanks), by label, each with its unit; or its error.
QHash<QString, QString> CliValues(const QString &arguments, QString *error = nullptr)
{
    const QStringList words = arguments.split(u' ', Qt::SkipEmptyParts);  // the request holds views of them
    const cli::Invocation invocation = cli::ReadArguments(words);
    const cli::Result result = cli::Compute(invocation.request, u',', false);
    if (error)
        *error = result.error;
    QHash<QString, QString> values;
    for (const cli::Field &field : result.fields) {
        const QString value = QStringView(field.value.View()).toString();
        values.insert(QStringView(field.label).toString(),
                      field.unit.empty() ? value : value + u' ' + QStringView(field.unit).toString());
    }
    return values;
}

// The design window's modes by their number, 1 to 5.
DesignPanel *Mode(int mode)
{
    if (QPushButton *button = W().ModeButtons()[static_cast<std::size_t>(mode - 1)]; button->isEnabled())
        Click(button);
    return W().Panels()[static_cast<std::size_t>(mode - 1)];
}

// Inputs of each mode that give an answer with its working (and the section a warning).
DesignPanel *EnterGoodInputs(int mode)
{
    DesignPanel *panel = Mode(mode);
    if (auto *g = qobject_cast<GaugePanel *>(panel)) {
        TypeIntoList(g->SizeList, QStringLiteral("24"));
    } else if (auto *h = qobject_cast<HeaterPanel *>(panel)) {
        Type(h->PowerField, QStringLiteral("1000"));
        Type(h->VoltageField, QStringLiteral("220"));
        Type(h->MandrelField, QStringLiteral("4"));
    } else if (auto *d = qobject_cast<DropPanel *>(panel)) {
        Type(d->CurrentField, QStringLiteral("16"));
        Type(d->LengthField, QStringLiteral("50"));
        Type(d->WireField, QStringLiteral("2,5"));
        Type(d->VoltageField, QStringLiteral("230"));
    } else if (auto *s = qobject_cast<SectionPanel *>(panel)) {
        Type(s->CurrentField, QStringLiteral("16"));
        Type(s->VoltageField, QStringLiteral("230"));
        Type(s->LengthField, QStringLiteral("40"));
        Type(s->BreakerField, QStringLiteral("10"));
        Click(s->InPipe);
    } else if (auto *f = qobject_cast<FaultPanel *>(panel)) {
        Type(f->VoltageField, QStringLiteral("230"));
        Type(f->LengthField, QStringLiteral("40"));
        Type(f->AreaField, QStringLiteral("2,5"));
        Type(f->SupplyField, QStringLiteral("0,8"));
        Type(f->BreakerField, QStringLiteral("16"));
        Type(f->TimeField, QStringLiteral("0,1"));
    }
    return panel;
}

// The inputs and choices of a panel a user can change as it stands: its
// fields, the choices not taken, check boxes and lists of more than one row.
QList<QWidget *> Changeable(const DesignPanel *panel)
{
    QList<QWidget *> inputs;
    for (QWidget *control : panel->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(panel) || !control->isEnabled())
            continue;
        auto *field = qobject_cast<QLineEdit *>(control);
        auto *choice = qobject_cast<QAbstractButton *>(control);
        auto *list = qobject_cast<QComboBox *>(control);
        if ((field && !qobject_cast<QComboBox *>(field->parentWidget())) || (choice && choice->isCheckable() && !choice->isChecked())
            || (list && list->count() > 1))
            inputs << control;
    }
    return inputs;
}

void Change(QWidget *control)
{
    if (auto *field = qobject_cast<QLineEdit *>(control))
        Type(field, field->text() + QStringLiteral("5"));
    else if (auto *choice = qobject_cast<QAbstractButton *>(control))
        Click(choice);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        Choose(list, (list->currentIndex() + 1) % list->count());
}

QWidget *Named(const DesignPanel *panel, const QString &name) { return panel->findChild<QWidget *>(name); }

// veltarin-calc's error for its arguments, in the capitals of the error window.
QString CliError(const char *arguments)
{
    QString error;
    CliValues(QString::fromUtf8(arguments), &error);
    return error.toUpper();
}
QString CliError(const QString &arguments) { return CliError(arguments.toUtf8().constData()); }

}  // namespace

class DesignTrapsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { StartDesignProgram(); }
    void cleanup() { QVERIFY2(UnexpectedModalBox().isEmpty(), qPrintable(UnexpectedModalBox())); }

    // A row for every input and choice a user can change in each mode, as
    // the mode stands with its answer on screen.
    void changeClearsTheAnswer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("control");
        StartProgram();
        CreateDesignWindow();
        for (int mode = 1; mode <= 5; ++mode) {
            const DesignPanel *panel = EnterGoodInputs(mode);
            for (QWidget *control : Changeable(panel))
                QTest::addRow("mode %d, %s", mode, qPrintable(control->objectName())) << mode << control->objectName();
        }
    }
    void changeClearsTheAnswer()
    {
        QFETCH(int, mode);
        QFETCH(QString, control);
        DesignPanel *panel = EnterGoodInputs(mode);
        Click(panel->BitBtn1);
        QCOMPARE(DesignError(), QString());
        QVERIFY(!ShownResults(panel).isEmpty() && !panel->Working->toPlainText().isEmpty());
        Change(Named(panel, control));
        QVERIFY(Cleared(panel));
    }

    // The own coefficient confirmed by "OK" is a change of the material, though the list's row stays.
    void confirmedCoefficientClearsTheAnswer()
    {
        DesignPanel *panel = EnterGoodInputs(3);
        const SelectorControls &c = panel->Material.controls;
        Choose(c.list, panel->Material.selector.CustomRow());
        Type(c.customField, QStringLiteral("0,02"));
        Click(c.customButton);
        Click(panel->BitBtn1);
        QVERIFY(!ShownResults(panel).isEmpty());
        {
            const QSignalBlocker quiet(c.customField);  // typed earlier, confirmed only now
            c.customField->setText(QStringLiteral("0,03"));
        }
        Click(c.customButton);
        QVERIFY(Cleared(panel));
    }

    // A calculation that fails leaves none of the answer before it: only the
    // working up to where it ended.
    void failedCalculationClearsTheAnswer_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("gauge, no such size") << 1 << "SizeList" << "57";
        QTest::newRow("heater, power not a number") << 2 << "PowerField" << "abc";
        QTest::newRow("heater, zero mandrel") << 2 << "MandrelField" << "0";
        QTest::newRow("drop, zero area") << 3 << "WireField" << "0";
        QTest::newRow("section, zero current") << 4 << "CurrentField" << "0";
        QTest::newRow("section, no section carries it") << 4 << "CurrentField" << "1000";
        QTest::newRow("fault, zero area") << 5 << "AreaField" << "0";
        QTest::newRow("fault, time not a number") << 5 << "TimeField" << "x";
    }
    void failedCalculationClearsTheAnswer()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QString, text);
        DesignPanel *panel = EnterGoodInputs(mode);
        Click(panel->BitBtn1);
        const QString working = panel->Working->toPlainText();
        QVERIFY(!ShownResults(panel).isEmpty());
        QWidget *control = Named(panel, field);
        auto *list = qobject_cast<QComboBox *>(control);
        QLineEdit *edit = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
        {
            const QSignalBlocker quiet(edit);  // the calculation alone, not the change, is to clear it
            edit->setText(text);
        }
        Click(panel->BitBtn1);
        QVERIFY(!DesignError().isEmpty());
        QCOMPARE(ShownResults(panel), QStringList());
        QVERIFY(!panel->Warnings->isVisibleTo(panel));
        QVERIFY(panel->Working->toPlainText() != working);
        PressErrorOk();
    }

    // The drop opens on the area, as cables are sold; the switch empties the field it leaves.
    void dropOpensOnTheArea()
    {
        DropPanel *p = qobject_cast<DropPanel *>(Mode(3));
        QVERIFY(p->ByArea->isChecked());
        QCOMPARE(p->WireCaption->text(), QStringLiteral("Площадь сечения (мм кв.)"));
        Type(p->CurrentField, QStringLiteral("16"));
        Type(p->LengthField, QStringLiteral("50"));
        Type(p->WireField, QStringLiteral("2,5"));
        Click(p->BitBtn1);
        QCOMPARE(p->Results[0]->text(), QStringLiteral("11,2 В"));
        Click(p->ByDiameter);
        QCOMPARE(p->WireField->text(), QString());
        QCOMPARE(p->WireCaption->text(), QStringLiteral("Диаметр провода (мм)"));
        Type(p->WireField, QStringLiteral("1,78"));
        Click(p->ByArea);
        QCOMPARE(p->WireField->text(), QString());
    }

    // Each wrong or empty field has its own message, named by its caption;
    // Enter pressed in another field; "OK" leads back into the wrong one with
    // its text selected. An error about no one field names none.
    void errorNamesItsField_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("field");  // "": the error is about no one field
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral(": ") + QString::fromUtf16(kBadNumber);
        QTest::newRow("gauge, no such size") << 1 << "SizeList" << "57" << "Размер: В РЯДУ НЕТ ТАКОГО РАЗМЕРА";
        QTest::newRow("heater, power") << 2 << "PowerField" << "abc" << "Мощность (Вт)" + bad;
        QTest::newRow("heater, empty voltage") << 2 << "VoltageField" << "" << "Напряжение (В)" + bad;
        QTest::newRow("heater, diameter") << 2 << "DiameterField" << "1 мм" << "Диаметр провода (мм)" + bad;
        QTest::newRow("heater, mandrel") << 2 << "MandrelField" << "x" << "Диаметр оправки (мм)" + bad;
        QTest::newRow("heater, pitch") << 2 << "PitchField" << "x" << "Шаг намотки (мм)" + bad;
        QTest::newRow("heater, zero pitch") << 2 << "PitchField" << "0" << "Шаг намотки (мм): ШАГ НАМОТКИ ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ";
        QTest::newRow("drop, empty current") << 3 << "CurrentField" << "" << "Ток (А)" + bad;
        QTest::newRow("drop, length") << 3 << "LengthField" << "x" << "Длина линии (м)" + bad;
        QTest::newRow("drop, zero voltage") << 3 << "VoltageField" << "0"
                                            << "Напряжение (В): " + QString::fromUtf16(kZeroValue);
        QTest::newRow("section, empty current") << 4 << "CurrentField" << "" << "Ток (А)" + bad;
        QTest::newRow("section, voltage") << 4 << "VoltageField" << "x" << "Напряжение (В)" + bad;
        QTest::newRow("section, ambient") << 4 << "AmbientField" << "x" << "Температура среды (°C)" + bad;
        QTest::newRow("section, length") << 4 << "LengthField" << "x" << "Длина линии (м)" + bad;
        QTest::newRow("section, permitted drop") << 4 << "MaxDropField" << "x" << "Допустимая потеря (%)" + bad;
        QTest::newRow("section, wires") << 4 << "WiresField" << "x" << "Проводов в трубе" + bad;
        QTest::newRow("section, breaker read last") << 4 << "BreakerField" << "abc" << "Ток автомата (А)" + bad;
        QTest::newRow("section, Ze read after the breaker") << 4 << "ZeField" << "x" << "Ze (Ом)" + bad;
        QTest::newRow("fault, voltage") << 5 << "VoltageField" << "x" << "Напряжение (В)" + bad;
        QTest::newRow("fault, PE") << 5 << "PeField" << "x" << "Сечение PE, PEN (мм кв.)" + bad;
        QTest::newRow("fault, Ze") << 5 << "SupplyField" << "x" << "Ze (Ом)" + bad;
        QTest::newRow("fault, breaker") << 5 << "BreakerField" << "0"
                                        << "Ток автомата (А): НОМИНАЛЬНЫЙ ТОК АВТОМАТА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ";
        QTest::newRow("fault, time read last") << 5 << "TimeField" << "x" << "Время t (с)" + bad;
        // As the command line says it, in capitals.
        QTest::newRow("section, no section carries it")
            << 4 << "" << ""
            << CliError("section --current 1000 --voltage 230 --length 40 --breaker 10 --laying pipe --wires 3 --ambient 30 "
                        "--max-drop 4");
    }
    void errorNamesItsField()
    {
        QFETCH(int, mode);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DesignPanel *panel = EnterGoodInputs(mode);
        if (auto *s = qobject_cast<SectionPanel *>(panel)) {
            Type(s->WiresField, QStringLiteral("3"));
            Type(s->AmbientField, QStringLiteral("30"));
            Type(s->MaxDropField, QStringLiteral("4"));
            if (field.isEmpty())
                Type(s->CurrentField, QStringLiteral("1000"));
        }
        QWidget *wrong = field.isEmpty() ? nullptr : Named(panel, field);
        if (auto *list = qobject_cast<QComboBox *>(wrong)) {
            list->setEditText(QString());
            TypeIntoList(list, text);
        }
        else if (wrong)
            Type(qobject_cast<QLineEdit *>(wrong), text);
        QLineEdit *enterIn = panel->findChildren<QLineEdit *>().constFirst();
        for (QLineEdit *each : panel->findChildren<QLineEdit *>())
            if (each != wrong && each->isVisibleTo(panel) && each->isEnabled() && !qobject_cast<QComboBox *>(each->parentWidget()))
                enterIn = each;
        enterIn->setFocus();
        QTest::keyClick(enterIn, Qt::Key_Return);
        QCOMPARE(DesignError(), message);
        PressErrorOk();
        QCOMPARE(DesignError(), QString());
        QCOMPARE(W().focusWidget(), wrong ? wrong : static_cast<QWidget *>(enterIn));
        if (auto *list = qobject_cast<QComboBox *>(wrong))
            QCOMPARE(list->lineEdit()->selectedText(), text);
        else if (wrong)
            QCOMPARE(qobject_cast<QLineEdit *>(wrong)->selectedText(), text);
    }

    // A section's power, disabled while the load is a current, is never the
    // message's subject; an empty power field is, once the load is a power.
    void emptyPowerNamesThePower()
    {
        auto *s = qobject_cast<SectionPanel *>(Mode(4));
        Click(s->ByPower);
        Type(s->VoltageField, QStringLiteral("230"));
        Click(s->BitBtn1);
        QCOMPARE(DesignError(), QStringLiteral("Мощность (Вт): ") + QString::fromUtf16(kBadNumber));
        PressErrorOk();
        QCOMPARE(W().focusWidget(), s->PowerField);
    }

    // The message is shown whole, with its figures, on as many lines as it
    // needs; a short one, and the main window's, as designed on one line.
    void wholeMessageShown_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("breaker");  // with a two-core cable in air
        QTest::addColumn<QString>("cli");
        QTest::newRow("no section carries 1000 A") << "1000" << "" << "" << "" << "section --current 1000 --laying open";
        QTest::newRow("a breaker no section carries") << "10" << "" << "" << "500"
                                                      << "section --current 10 --laying air --cores 2 --breaker 500";
        QTest::newRow("no section keeps the drop") << "10" << "12" << "1000" << ""
                                                   << "section --current 10 --voltage 12 --length 1000 --laying open";
    }
    void wholeMessageShown()
    {
        QFETCH(QString, current);
        QFETCH(QString, voltage);
        QFETCH(QString, length);
        QFETCH(QString, breaker);
        QFETCH(QString, cli);
        auto *s = qobject_cast<SectionPanel *>(Mode(4));
        Type(s->CurrentField, current);
        Type(s->VoltageField, voltage);
        Type(s->LengthField, length);
        if (!breaker.isEmpty())
            Click(s->InAir);
        Type(s->BreakerField, breaker);
        Click(s->BitBtn1);
        QCOMPARE(DesignError(), CliError(cli));
        QVERIFY(DesignError().contains(u'—'));  // with its figures
        QVERIFY(ErrorShownWhole());
        QVERIFY(Form4->height() > 75);
        PressErrorOk();
        // A short message after it is shown as designed, on one line.
        Type(s->CurrentField, QStringLiteral("0"));
        Click(s->BitBtn1);
        QVERIFY(ErrorShownWhole());
        QCOMPARE(Form4->size(), QSize(536, 75));
        QVERIFY(!Form4->Label2->wordWrap());
        PressErrorOk();
    }

    // The main window's messages stay as designed.
    void mainWindowMessageAsDesigned()
    {
        FormDesign->hide();
        Form1->show();
        Click(Form1->Frame21->BitBtn1);
        QCOMPARE(ShownError(), QString::fromUtf16(kBadNumber));
        QCOMPARE(Form4->size(), QSize(536, 75));
        QCOMPARE(Form4->Label2->geometry(), QRect(0, 25, 536, 21));
        QVERIFY(!Form4->Label2->wordWrap());
        PressErrorOk();
    }

    // At its designed size, on a screen of 1024 × 768, the working box fills
    // the right column and shows at least ten of its lines, wrapped; it grows
    // with the window, whose other controls stay in place.
    void workingHasRoom()
    {
        QCOMPARE(W().size(), QSize(951, 680));
        QVERIFY(W().windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(QRect(0, 0, 1024, 728).contains(QRect(QPoint(36, 20), W().size())));
        for (int mode = 1; mode <= 5; ++mode) {
            DesignPanel *panel = EnterGoodInputs(mode);
            Click(panel->BitBtn1);
            QCOMPARE(panel->Working->geometry(), QRect(556, 20, 390, 630));
            QCOMPARE(panel->WorkingCaption->geometry(), QRect(556, 5, 200, 13));
            QCOMPARE(panel->Working->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QVERIFY(panel->Working->viewport()->height() / panel->Working->fontMetrics().lineSpacing() >= 10);
            QVERIFY(!panel->Working->horizontalScrollBar()->isVisible());
        }
        Click(W().Button4);
        DesignPanel *panel = W().Frame4;
        const QRect button = panel->BitBtn1->geometry(), warnings = panel->Warnings->geometry();
        W().resize(1200, 760);
        QCOMPARE(panel->geometry(), QRect(0, 25, 1200, 735));
        QCOMPARE(panel->Working->geometry(), QRect(556, 20, 1200 - 561, 735 - 25));
        QCOMPARE(panel->BitBtn1->geometry(), button);
        QCOMPARE(panel->Warnings->geometry(), warnings);
        Click(W().Button1);  // every mode
        QCOMPARE(W().Frame1->Working->geometry(), QRect(556, 20, 1200 - 561, 735 - 25));
    }

    // The heater shows the coil's mean diameter the command line prints.
    void heaterShowsTheMeanDiameter_data()
    {
        QTest::addColumn<QString>("mandrel");
        QTest::addColumn<QString>("pitch");
        QTest::newRow("mandrel 4") << "4" << "";
        QTest::newRow("mandrel 2,5, pitch 1,5") << "2,5" << "1,5";
    }
    void heaterShowsTheMeanDiameter()
    {
        QFETCH(QString, mandrel);
        QFETCH(QString, pitch);
        auto *h = qobject_cast<HeaterPanel *>(Mode(2));
        Type(h->PowerField, QStringLiteral("1000"));
        Type(h->VoltageField, QStringLiteral("220"));
        Type(h->MandrelField, mandrel);
        Type(h->PitchField, pitch);
        Click(h->BitBtn1);
        const qsizetype row = std::find_if(h->ResultCaptions.begin(), h->ResultCaptions.end(),
                                           [](const QLabel *caption) { return caption->text() == QStringLiteral("Средний диаметр спирали"); })
                              - h->ResultCaptions.begin();
        QVERIFY(row < h->Results.size());
        const QString cli = QStringLiteral("heater --power 1000 --voltage 220 --mandrel ") + mandrel
                            + (pitch.isEmpty() ? QString() : QStringLiteral(" --pitch ") + pitch);
        QCOMPARE(h->Results[row]->text(), CliValues(cli).value(QStringLiteral("средний диаметр спирали")));
    }
};

VELTARIN_TEST_MAIN(DesignTrapsTest)
#include "tst_designtraps.moc"
