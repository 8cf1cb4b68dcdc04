// The design window driven as a user does: each mode's inputs typed, its
// results compared with what veltarin-calc answers for the same inputs (the
// command line's own calculation, in-process), its errors and warnings, the
// mode buttons, the focus and Enter, and the section's table window.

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
#include "tables/SectionTableWindow.h"

#include <QCheckBox>
#include <QPlainTextEdit>

using namespace testsupport;

namespace {

// Drives the design window through its widgets and holds what it shows against the answer of
// cli::Compute, run in the same process. Most rows carry a command line. The helpers turn it into
// clicks and typed text, or the row lists the same inputs beside it, and CheckAnswer then presses
// the result button and compares results, error, warning and working with what Cli returns for
// that line. The tests share the global windows FormDesign, Form1 and Form4, which init() sets up
// before every row. A mode's button is clicked before its panel is filled, as only one panel shows
// at a time.
DesignWindow &W() { return *FormDesign; }

// Asks the accessibility interface, not the accessibleName property, so the answer is what a
// screen reader would be given, including a name the interface works out from a label's text. The
// widget must have such an interface, because the pointer is used straight away.
QString AccessibleName(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

// What veltarin-calc answers for its arguments (split at blanks): each value
// with its unit, as a result label shows them, or its error; the gauge's
// series, which the window shows by its radio button, left out.
struct CliAnswer {
    // In the order the calculation gives them, without the gauge's series, so the list can be
    // compared directly with the labels that hold text.
    QStringList results;
    QString error;
    // Only the number is kept. The wording of a warning is checked against the window's own line,
    // and this count tells whether the command line warned as well.
    qsizetype warnings = 0;
    QStringList working;
    QHash<QString, QString> byLabel;  // each value with its unit, by its label
};

// Failures come back in two forms. A line the argument reader refuses gives an error beginning
// with "usage: " and nothing else; one the calculation refuses gives the calculation's message
// along with the working done so far. section() and fault() branch on that prefix, so it must stay
// as it is.
CliAnswer Cli(const QString &arguments)
{
    // Blanks are the only separators, so no argument may contain one: the rows write 250kcmil, not
    // "250 kcmil". Skipping empty parts lets a prefix such as "heater --power 1000 --voltage 220 "
    // end in a blank without producing an empty argument.
    const QStringList words = arguments.split(u' ', Qt::SkipEmptyParts);
    const cli::Invocation invocation = cli::ReadArguments(words);
    if (!invocation.usageError.isEmpty())
        return {{}, QStringLiteral("usage: ") + invocation.usageError, 0, {}, {}};
    // The comma has to match the separator the window runs under, since values are compared as
    // text, digit for digit. pointSeparator(), which runs with a point, therefore does not use
    // this function.
    const cli::Result result = cli::Compute(invocation.request, u',', true);
    CliAnswer answer{{}, result.error, result.warnings.size(), result.working, {}};
    // The window shows the gauge's series by its radio button.
    for (const cli::Field &field : result.fields) {
        // toString() makes a copy, so the answer does not depend on the result object, which goes
        // away when this function returns.
        const QString value = QStringView(field.value.View()).toString();
        // A field without a unit gets no trailing blank, which would otherwise break the exact
        // comparison with the label's text.
        const QString text = field.unit.empty() ? value : value + u' ' + QStringView(field.unit).toString();
        if (field.label != u"ряд")
            answer.results << text;
        // The series is left out of the list but kept here. A label that came twice would keep its
        // last value, because insert() replaces.
        answer.byLabel.insert(QStringView(field.label).toString(), text);
    }
    return answer;
}

// veltarin-calc's error for its arguments, in the capitals of the error window.
QString CliError(const char *arguments) { return Cli(QString::fromUtf8(arguments)).error.toUpper(); }

// The results as the window shows them, from veltarin-calc's values by
// their labels, empty where it gives none.
QStringList ResultsByLabels(const CliAnswer &cli, std::initializer_list<const char *> labels)
{
    QStringList values;
    // A label the calculation did not give yields an empty string instead of being skipped, so
    // every value keeps its position. Without a voltage, for example, the drop's place is empty
    // and the values after it do not move up.
    for (const char *label : labels)
        values << cli.byLabel.value(QString::fromUtf8(label));
    return values;
}

// The section's: the section by heating with its permissible current, the
// sections by drop and by disconnection, the section with its own, the drop
// in volts and per cent, the fault current.
QStringList SectionResults(const CliAnswer &cli)
{
    // The order is that of the panel's result labels, because CheckAnswer compares this list with
    // AllResults() position by position. A result added to the panel or moved there needs the same
    // change here, and the words must match the calculation's labels exactly, or the place
    // silently reads as empty.
    return ResultsByLabels(cli, {"расчетный ток", "поправочный коэффициент k", "сечение по нагреву",
                                 "допустимый ток сечения по нагреву", "сечение по потере напряжения",
                                 "сечение по отключению КЗ", "сечение", "допустимый ток", "падение напряжения",
                                 "падение в процентах", "ток однофазного КЗ"});
}

QStringList FaultResults(const CliAnswer &cli)
{
    // As for the section, the positions follow the panel's labels. The verdict on disconnection is
    // one of these values, so "not ensured" is an ordinary result and not an error or a warning.
    return ResultsByLabels(cli, {"сопротивление петли линии", "сопротивление петли", "ток однофазного КЗ",
                                 "ток срабатывания защиты", "отключение", "наибольшее сопротивление петли",
                                 "наибольшая длина линии", "наименьшее сечение PE", "термическая стойкость PE"});
}

// Each result label is named by its caption and its value, or by its
// caption alone while empty, as the announcement reads it; the warning line by
// its own text, which begins with its caption, or by its caption alone.
void CheckReadNames(DesignPanel *panel)
{
    // Results and ResultCaptions run in parallel: the caption at an index belongs to the value at
    // the same index. A caption "Сечение" with the value "1,5 мм кв." has to be read as "Сечение:
    // 1,5 мм кв.".
    for (qsizetype i = 0; i < panel->Results.size(); ++i) {
        const QString caption = panel->ResultCaptions[i]->text();
        const QString value = panel->Results[i]->text();
        QCOMPARE(AccessibleName(panel->Results[i]), value.isEmpty() ? caption : caption + QStringLiteral(": ") + value);
    }
    const QString warnings = panel->Warnings->text();
    QCOMPARE(AccessibleName(panel->Warnings), warnings.isEmpty() ? QStringLiteral("Предупреждение") : warnings);
    QVERIFY(warnings.isEmpty() || warnings.startsWith(QStringLiteral("Предупреждение: ")));
}

// The warning line shows while it holds a warning, and only then.
void CheckWarningLine(const DesignPanel *panel, bool shown)
{
    // isVisibleTo() ignores whether the window itself is on the screen and looks only at what is
    // hidden below the panel, so the check also holds while another window has taken the design
    // window's place.
    QCOMPARE(panel->Warnings->isVisibleTo(panel), shown);
    QCOMPARE(panel->Warnings->text().isEmpty(), !shown);
}

// Every result label's text, the empty ones too.
QStringList AllResults(const DesignPanel *panel)
{
    QStringList texts;
    for (const QLabel *result : panel->Results)
        texts << result->text();
    return texts;
}

// The value after `--name` in veltarin-calc's arguments.
std::optional<QString> Option(const QString &cli, const char *name)
{
    // Words are compared whole, so asking for "area" does not find "--pe-area".
    const QStringList words = cli.split(u' ', Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(QStringLiteral("--") + QString::fromUtf8(name));
    // Three outcomes are kept apart: no such option gives nullopt, an option that is the last word
    // gives an empty string, and otherwise the next word is taken whatever it looks like, so
    // "--length -20" gives "-20".
    return at < 0 ? std::nullopt : std::optional<QString>(words.value(at + 1));
}

// Enters veltarin-calc's section arguments into the section panel as a user
// does: the phases before the laying, whose cores list starts at the count
// the command line takes by default.
void EnterSection(SectionPanel *p, const QString &cli)
{
    Click(W().Button4);
    if (Option(cli, "phases") == QStringLiteral("3"))
        Click(p->ThreePhases);
    // The presence of --power decides how the load is entered. With neither --power nor --current
    // the current is typed as empty, which is how sectionTable() gets a panel without a load.
    if (const std::optional<QString> power = Option(cli, "power")) {
        Click(p->ByPower);
        Type(p->PowerField, *power);
        // An option the line leaves out is typed as an empty text, so the panel has to apply its
        // own default, 1 for cos φ and for the efficiency as their captions say. The comparison
        // with the command line then also shows that both use the same default.
        Type(p->CosField, Option(cli, "cos").value_or(QString()));
        Type(p->EfficiencyField, Option(cli, "efficiency").value_or(QString()));
    } else {
        Type(p->CurrentField, Option(cli, "current").value_or(QString()));
    }
    Type(p->VoltageField, Option(cli, "voltage").value_or(QString()));
    if (Option(cli, "material") == QStringLiteral("алюминий"))
        Click(p->Aluminium);
    // The command line's words for the layings against the panel's buttons. A line without
    // --laying takes "open"; any other word outside this map would give a null button, so the rows
    // have to keep to these four.
    const QHash<QString, QRadioButton *> layings = {{QStringLiteral("open"), p->Open},
                                                    {QStringLiteral("pipe"), p->InPipe},
                                                    {QStringLiteral("air"), p->InAir},
                                                    {QStringLiteral("ground"), p->InGround}};
    Click(layings.value(Option(cli, "laying").value_or(QStringLiteral("open"))));
    // This has to come after the laying, which decides the counts the list offers: "4" is there
    // for a cable in air but not for a wire in a pipe. Without --cores the list stays at the count
    // the panel chose for the phases and the laying.
    if (const std::optional<QString> cores = Option(cli, "cores"))
        Choose(p->CoresList, p->CoresList->findText(*cores));
    Type(p->WiresField, Option(cli, "wires").value_or(QString()));
    Type(p->AmbientField, Option(cli, "ambient").value_or(QString()));
    Type(p->LengthField, Option(cli, "length").value_or(QString()));
    Type(p->MaxDropField, Option(cli, "max-drop").value_or(QString()));
    Type(p->BreakerField, Option(cli, "breaker").value_or(QString()));
    if (const std::optional<QString> curve = Option(cli, "curve"))
        Choose(p->CurveList, p->CurveList->findText(*curve));
    Type(p->ZeField, Option(cli, "ze").value_or(QString()));
}

// Chooses a material row, or the own value: the custom row, the text typed
// and "OK" pressed.
void ChooseMaterial(DesignPanel *panel, int row, const QString &own = {})
{
    // A given own value wins over the row: with row 0 and "0,05" the custom row is chosen and row
    // 0 is not touched. An empty one only chooses the row, which may be the custom row itself,
    // left without a confirmed value.
    if (own.isEmpty()) {
        Choose(panel->Material.controls.list, row);
        return;
    }
    Choose(panel->Material.controls.list, panel->Material.selector.CustomRow());
    Type(panel->Material.controls.customField, own);
    // The typed coefficient counts only after this button. The heater's row "own coefficient not
    // confirmed" chooses the custom row without pressing it and expects an error.
    Click(panel->Material.controls.customButton);
}

// Enters veltarin-calc's fault arguments into the fault panel as a user does.
void EnterFault(FaultPanel *p, const QString &cli)
{
    Click(W().Button5);
    if (Option(cli, "phases") == QStringLiteral("3"))
        Click(p->ThreePhases);
    // The first pair spells out its type so that the braced ones after it can be built as the same
    // type. Options the line does not give are typed as empty texts and leave the panel to its
    // defaults.
    for (auto [option, field] : {std::pair{"voltage", p->VoltageField}, {"length", p->LengthField}, {"area", p->AreaField},
                                 {"pe-area", p->PeField}, {"conductor-temp", p->TempField}, {"cmin", p->CminField},
                                 {"time", p->TimeField}, {"let-through", p->LetThroughField}})
        Type(field, Option(cli, option).value_or(QString()));
    if (const std::optional<QString> ik = Option(cli, "ik")) {
        // The choice comes before the typing, because switching between Ze and the fault current
        // empties the supply field, as faultChoices() checks. Typed first, the value would be
        // lost.
        Click(p->ByCurrent);
        Type(p->SupplyField, *ik);
    } else {
        Type(p->SupplyField, Option(cli, "ze").value_or(QString()));
    }
    if (const std::optional<QString> trip = Option(cli, "trip-current")) {
        // The trip current's field can be used only after this choice, which in turn disables the
        // breaker and its curve. The two branches therefore fill different fields and never both.
        Click(p->ByOther);
        Type(p->TripField, *trip);
    } else {
        Type(p->BreakerField, Option(cli, "breaker").value_or(QString()));
        if (const std::optional<QString> curve = Option(cli, "curve"))
            Choose(p->CurveList, p->CurveList->findText(*curve));
    }
    // The position in this list is used as the row of the panel's list, so the order must be the
    // panel's: pvc is row 0, xlpe row 1, rubber row 2. Without --insulation the first one is
    // taken.
    const QStringList insulations = {QStringLiteral("pvc"), QStringLiteral("xlpe"), QStringLiteral("rubber")};
    Choose(p->InsulationList, static_cast<int>(insulations.indexOf(Option(cli, "insulation").value_or(insulations[0]))));
    if (const std::optional<QString> own = Option(cli, "resistivity")) {
        // The own resistivity goes first, because the field for the temperature coefficient
        // appears only with the custom row. The return below then keeps the material loop from
        // choosing a listed row over it.
        ChooseMaterial(p, 0, *own);
        Type(p->AlphaField, Option(cli, "alpha").value_or(QString()));
        return;
    }
    const QString material = Option(cli, "material").value_or(QStringLiteral("медь"));
    // Rows are found by how their text begins, in either case, so the command line's "медь"
    // matches a capitalised entry that goes on after the name. If several rows matched, the last
    // would stay chosen; if none did, the panel would keep the material it had.
    for (int row = 0; row < p->Material.controls.list->count(); ++row)
        if (p->Material.controls.list->itemText(row).startsWith(material, Qt::CaseInsensitive))
            ChooseMaterial(p, row);
}

// Presses "РЕЗУЛЬТАТ" and checks the answer: the results veltarin-calc gives
// for `cli`, or the error `message` (which veltarin-calc meets too, in its
// words) with the results empty and the error window's "OK" leading back;
// a warning shown where `warning` is not empty, none elsewhere; the working
// the command line's --explain writes, up to the error where there is one.
void CheckAnswer(DesignPanel *panel, const QString &cli, const QString &message, const QString &warning,
                 const std::optional<QStringList> &results = std::nullopt)
{
    // The press comes first and the command line's answer is computed afterwards; neither reads
    // the other's state. The accessible names are checked before the branches, so they are covered
    // with the error window open as well as with results shown.
    Click(panel->BitBtn1);
    const CliAnswer expected = Cli(cli);
    CheckReadNames(panel);
    QCOMPARE(DesignError(), message);
    // Compared for failures too: a calculation that stops at an error must have written the same
    // steps before it in both places.
    QCOMPARE(panel->Working->toPlainText(), expected.working.join(u'\n'));
    // An expected message selects the error branch. The command line has to fail as well, but its
    // wording is not compared here, since the window puts the field's caption in front of the
    // message.
    if (!message.isEmpty()) {
        QVERIFY2(!expected.error.isEmpty(), "veltarin-calc computes what the window reports");
        QCOMPARE(ShownResults(panel), QStringList());
        CheckWarningLine(panel, false);
        QVERIFY(ErrorShownWhole());
        PressErrorOk();
        QCOMPARE(DesignError(), QString());
        // "OK" has to lead back to the design window, not to the main window, which shares the
        // error window with it.
        QVERIFY(!Form1->isVisible());
        return;
    }
    QCOMPARE(expected.error, QString());
    // With a list given, every label is compared at its place, so a value under the wrong caption
    // fails even if its neighbours are empty. Without one, only the labels that hold text are
    // compared, in order.
    if (results)
        QCOMPARE(AllResults(panel), *results);
    else
        QCOMPARE(ShownResults(panel), expected.results);
    CheckWarningLine(panel, !warning.isEmpty());
    // Every text contains the empty one, so for a row without a warning this line passes by
    // itself; the check before it has already required the line to be hidden and empty. The last
    // check then requires the command line to warn in the same cases.
    QVERIFY2(panel->Warnings->text().contains(warning), qPrintable(panel->Warnings->text()));
    QCOMPARE(expected.warnings > 0, !warning.isEmpty());
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() before and cleanup() after each run.
// Rows therefore cannot rely on what an earlier row typed or chose.
class DesignTest : public QObject {
    Q_OBJECT
private slots:
    void init() { StartDesignProgram(); }
    // Runs even after a failed row. A modal box nobody expected fails the row although all its own
    // checks passed, and the box's text becomes the failure message.
    void cleanup() { QVERIFY2(UnexpectedModalBox().isEmpty(), qPrintable(UnexpectedModalBox())); }

    void startState()
    {
        QCOMPARE(W().windowTitle(), QStringLiteral("Вельтарин: проектирование"));
        // Its designed size leaves room for a frame and a task bar on a screen of 1024 × 768.
        QCOMPARE(W().size(), QSize(951, 680));
        // The design size is not a fixed size: the window can still grow past a screen of 1024 ×
        // 768.
        QVERIFY(W().maximumSize().width() > 1024 && W().maximumSize().height() > 768);
        // The button of the mode on show is the disabled one, so a disabled button also tells
        // which panel is visible. The program starts in the first mode.
        for (QPushButton *button : W().ModeButtons())
            QCOMPARE(button->isEnabled(), button != W().Button1);
        for (DesignPanel *panel : W().Panels()) {
            QCOMPARE(Shown(panel), panel == W().Frame1);
            QCOMPARE(ShownResults(panel), QStringList());
        }
        // Five mode buttons side by side along the top.
        int left = 0;
        // Each button must begin exactly where the one before it ends, with no gap or overlap, and
        // the widths must add up to 951, the width of the window.
        for (QPushButton *button : W().ModeButtons()) {
            QCOMPARE(button->geometry().topLeft(), QPoint(left, 0));
            left += button->width();
        }
        QCOMPARE(left, 951);
        // The coefficients of the materials the two panels start with. heater() and drop() rely on
        // these starting rows, 7 and 0, and choose a material only when a row asks for another.
        QCOMPARE(W().Frame2->Material.controls.coefficient->text(), QStringLiteral("1,1"));
        QCOMPARE(W().Frame3->Material.controls.coefficient->text(), QStringLiteral("0,0175"));
        QVERIFY(!Shown(W().Frame2->AlphaField));
    }

    void gauge_data()
    {
        // A row goes one of two ways. With a size given, the wire is worked out from it and the
        // wire and rounding columns stay empty. With the size empty, the wire is matched to the
        // series, and the rounding must be the radio button's text letter for letter, or no button
        // is clicked and the starting choice stays.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("size");  // empty: matched to the wire below
        QTest::addColumn<QString>("wire");  // "d 0,5" by diameter, "S 1" by area
        QTest::addColumn<QString>("round");
        QTest::addColumn<int>("material");  // -1: none
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        const QString bad = QString::fromUtf16(kBadNumber);
        QTest::newRow("AWG 24, copper") << "AWG" << "24" << "" << "" << 0 << "" << "gauge --awg 24 --material медь" << "";
        QTest::newRow("AWG 0000 is 4/0") << "AWG" << "0000" << "" << "" << -1 << "" << "gauge --awg 4/0" << "";
        QTest::newRow("AWG 250 typed is kcmil") << "AWG" << "250" << "" << "" << 0 << "" << "gauge --awg 250kcmil --material медь" << "";
        QTest::newRow("AWG 2000 kcmil typed as listed") << "AWG" << "2000 kcmil" << "" << "" << -1 << "" << "gauge --awg 2000" << "";
        // 4/0 is 0,46 inch across, or 11,684 mm, so 11,7 mm rounded up no longer fits it and has
        // to go on into the kcmil sizes, to 250 kcmil at 12,7 mm.
        QTest::newRow("AWG up past 4/0") << "AWG" << "" << "d 11,7" << "Не тоньше" << -1 << ""
                                         << "gauge --to awg --diameter 11,7 --round up" << "";
        QTest::newRow("SWG 7/0, aluminium") << "SWG" << "7/0" << "" << "" << 1 << "" << "gauge --swg 7/0 --material алюминий" << "";
        // The size has blanks around it, which the window must ignore. The material column says 0,
        // but the own value makes ChooseMaterial take the custom row instead.
        QTest::newRow("metric 2,5, own coefficient") << "Метрический ряд" << " 2,5 " << "" << "" << 0 << "0,05"
                                                     << "gauge --metric 2,5 --resistivity 0,05" << "";
        // The size on either side is 24 at 0,511 mm and 25 at 0,455 mm, so the nearest to 0,5 mm
        // is the thicker one.
        QTest::newRow("AWG nearest to 0,5 mm") << "AWG" << "" << "d 0,5" << "Ближайший" << -1 << ""
                                               << "gauge --to awg --diameter 0,5" << "";
        QTest::newRow("SWG up from 1 mm²") << "SWG" << "" << "S 1" << "Не тоньше" << 7 << ""
                                          << "gauge --to swg --area 1 --round up --material нихром" << "";
        QTest::newRow("metric down from 2 mm²") << "Метрический ряд" << "" << "S 2" << "Не толще" << 0 << ""
                                                << "gauge --to metric --area 2 --round down --material медь" << "";
        const QString own = QStringLiteral("Введите собственное значение: ");
        QTest::newRow("no such size") << "AWG" << "57" << "" << "" << 0 << "" << "gauge --awg 57"
                                      << "Размер: В РЯДУ НЕТ ТАКОГО РАЗМЕРА";
        QTest::newRow("metric size with a point") << "Метрический ряд" << "2.5" << "" << "" << -1 << ""
                                                  << "gauge --metric 2.5" << "Размер: В РЯДУ НЕТ ТАКОГО РАЗМЕРА";
        // The thickest size in the list, 2000 kcmil, is √2 000 000 ≈ 1414 mil across, about 35,9
        // mm. Nothing is as thick as 36 mm, so rounding up has no answer.
        QTest::newRow("outside the series") << "AWG" << "" << "d 36" << "Не тоньше" << 0 << ""
                                            << "gauge --to awg --diameter 36 --round up" << "Диаметр провода (мм): ПРОВОД ВНЕ РЯДА СТАНДАРТНЫХ РАЗМЕРОВ";
        QTest::newRow("no such kcmil") << "AWG" << "251" << "" << "" << -1 << "" << "gauge --awg 251" << "Размер: В РЯДУ НЕТ ТАКОГО РАЗМЕРА";
        QTest::newRow("wire not a number") << "SWG" << "" << "d 0,5x" << "Ближайший" << 0 << ""
                                           << "gauge --to swg --diameter 0,5x" << "Диаметр провода (мм): " + bad;
        QTest::newRow("own coefficient not a number") << "AWG" << "10" << "" << "" << 0 << "abc"
                                                      << "gauge --awg 10 --resistivity abc" << own + bad;
    }
    void gauge()
    {
        QFETCH(QString, series);
        QFETCH(QString, size);
        QFETCH(QString, wire);
        QFETCH(QString, round);
        QFETCH(int, material);
        QFETCH(QString, own);
        QFETCH(QString, cli);
        QFETCH(QString, message);
        GaugePanel *p = W().Frame1;
        // The series comes before the size, since changing it refills the size list. The buttons
        // are found by their texts, which are the words used in the data rows.
        for (QRadioButton *each : {p->SeriesAwg, p->SeriesSwg, p->SeriesMetric})
            if (each->text() == series)
                Click(each);
        if (size.isEmpty()) {
            Click(p->GivenWire);
            // The wire is written as a letter, a blank and the value. The letter picks the radio
            // button and mid(2) leaves the value: "d 11,7" types "11,7" as a diameter.
            Click(wire.startsWith(u'd') ? p->ByDiameter : p->ByArea);
            Type(p->WireField, wire.mid(2));
            for (QRadioButton *rounding : {p->RoundNearest, p->RoundUp, p->RoundDown})
                if (rounding->text() == round)
                    Click(rounding);
        } else {
            TypeIntoList(p->SizeList, size);
        }
        // -1 stands for no material: the box is ticked at the start, so one click clears it, and
        // the command line for such a row has no --material either.
        if (material < 0)
            Click(p->WithMaterial);
        else
            ChooseMaterial(p, material, own);
        CheckAnswer(p, cli, message, {});
    }

    // The AWG list begins with the sizes in kcmil, thickest first, up to 4/0;
    // one chosen from the list is computed as veltarin-calc computes it.
    void kcmilSizesInTheList()
    {
        GaugePanel *p = W().Frame1;
        QCOMPARE(p->SizeList->itemText(0), QStringLiteral("2000 kcmil"));
        // The kcmil sizes run downwards, so the smallest of them, 250, has to stand right before
        // 4/0, where the numbered sizes begin.
        QCOMPARE(p->SizeList->findText(QStringLiteral("4/0")), p->SizeList->findText(QStringLiteral("250 kcmil")) + 1);
        Choose(p->SizeList, p->SizeList->findText(QStringLiteral("750 kcmil")));
        Click(p->WithMaterial);
        CheckAnswer(p, QStringLiteral("gauge --awg 750kcmil"), {}, {});
        Click(p->SeriesSwg);
        // The kcmil sizes belong to AWG alone. Changing the series must replace the whole list,
        // not add to it.
        QCOMPARE(p->SizeList->findText(QStringLiteral("kcmil"), Qt::MatchContains), -1);
    }

    void heater_data()
    {
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("own");  // "p a": own resistivity and temperature coefficient
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString own = QStringLiteral("Введите собственное значение: ");
        // 1000 W at 220 V draw 4,55 A, which is within the heating table's 7 A, so the diameter
        // can be left to the table. 3000 W draw 13,6 A, which is beyond it: the rows below expect
        // a warning if a diameter is given and an error if it is not.
        QTest::newRow("1000 W at 220 V") << "1000" << "220" << "" << 7 << "" << "heater --power 1000 --voltage 220" << "" << "";
        QTest::newRow("blank diameter is the table's") << "500" << "127" << " \t" << 7 << "" << "heater --power 500 --voltage 127"
                                                       << "" << "";
        QTest::newRow("diameter given") << "1000" << "220" << "1" << 7 << "" << "heater --power 1000 --voltage 220 --diameter 1"
                                        << "" << "";
        QTest::newRow("constantan") << "200" << "36" << "" << 5 << "" << "heater --power 200 --voltage 36 --material константан"
                                    << "" << "диаметр взят из таблицы нагревательных элементов для нихрома";
        QTest::newRow("own material") << "1000" << "220" << "" << 8 << "1,2 0,0002"
                                      << "heater --power 1000 --voltage 220 --resistivity 1,2 --alpha 0,0002" << ""
                                      << "диаметр взят из таблицы нагревательных элементов для нихрома";
        QTest::newRow("thinner than the table") << "1000" << "220" << "0,1" << 7 << ""
                                                << "heater --power 1000 --voltage 220 --diameter 0,1" << ""
                                                << "диаметр тоньше, чем по таблице";
        QTest::newRow("beyond the table, diameter given") << "3000" << "220" << "1" << 7 << ""
                                                          << "heater --power 3000 --voltage 220 --diameter 1" << ""
                                                          << "ток больше 7 А";
        // A negative diameter is still computed and only warned about, unlike zero power or a
        // negative voltage, which stop the calculation.
        QTest::newRow("negative diameter") << "1000" << "220" << "-1" << 7 << ""
                                           << "heater --power 1000 --voltage 220 --diameter -1" << ""
                                           << "отрицательное значение параметра «Диаметр провода (мм)»: -1";
        QTest::newRow("beyond the table") << "3000" << "220" << "" << 7 << "" << "heater --power 3000 --voltage 220"
                                          << "Диаметр провода (мм): ТОК БОЛЬШЕ 7 А: ЗАДАЙТЕ ДИАМЕТР ПРОВОДА" << "";
        QTest::newRow("zero power") << "0" << "220" << "" << 7 << "" << "heater --power 0 --voltage 220"
                                    << "Мощность (Вт): МОЩНОСТЬ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        QTest::newRow("negative voltage") << "1000" << "-220" << "" << 7 << "" << "heater --power 1000 --voltage -220"
                                          << "Напряжение (В): НАПРЯЖЕНИЕ ДОЛЖНО БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        // The window is given "1 000" but the command line "1x", because Cli() splits at blanks
        // and would see two arguments. Both are texts that do not read as a number, so both stop
        // at the same step with the same working.
        QTest::newRow("power not a number") << "1 000" << "220" << "" << 7 << "" << "heater --power 1x --voltage 220" << "Мощность (Вт): " + bad << "";
        QTest::newRow("own coefficient not confirmed") << "1000" << "220" << "" << 8 << "" << "heater --power 1000 --voltage 220 --resistivity x --alpha 0"
                                                       << own + bad << "";
        // "1,2 " ends in a blank, so the part after it is empty: the resistivity is confirmed and
        // the temperature coefficient is left blank. The command line cannot carry an empty
        // argument and gets "x" instead.
        QTest::newRow("own temperature coefficient empty") << "1000" << "220" << "" << 8 << "1,2 "
                                                           << "heater --power 1000 --voltage 220 --resistivity 1,2 --alpha x" << "Температурный коэффициент: " + bad << "";
    }
    void heater()
    {
        QFETCH(QString, power);
        QFETCH(QString, voltage);
        QFETCH(QString, diameter);
        QFETCH(int, material);
        QFETCH(QString, own);
        QFETCH(QString, cli);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        Click(W().Button2);
        HeaterPanel *p = W().Frame2;
        Type(p->PowerField, power);
        Type(p->VoltageField, voltage);
        Type(p->DiameterField, diameter);
        if (material != 7)
            Choose(p->Material.controls.list, material);
        // Checked before anything of one's own is typed: choosing the custom row is enough to show
        // the field, and every other row keeps it hidden.
        QCOMPARE(Shown(p->AlphaField), material == p->Material.selector.CustomRow());
        // The part before the first blank is the resistivity, all that follows is the temperature
        // coefficient. "1,2 0,0002" gives 1,2 and 0,0002.
        if (!own.isEmpty()) {
            ChooseMaterial(p, material, own.section(u' ', 0, 0));
            Type(p->AlphaField, own.section(u' ', 1));
        }
        CheckAnswer(p, cli, message, warning);
    }

    void coil_data()
    {
        QTest::addColumn<QString>("mandrel");
        QTest::addColumn<QString>("pitch");
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        const QString heater = QStringLiteral("heater --power 1000 --voltage 220 ");
        // All rows use the wire the table gives for 4,55 A. A pitch of 0,8 mm has to be under 1,5
        // diameters yet not under one, and 0,5 mm has to be under one diameter, so the rows hold
        // only while that wire is more than about 0,53 mm and at most 0,8 mm thick.
        QTest::newRow("default pitch") << "4" << "" << heater + "--mandrel 4" << "" << "";
        QTest::newRow("pitch given") << "4" << "1,5" << heater + "--mandrel 4 --pitch 1,5" << "" << "";
        QTest::newRow("turns close") << "4" << "0,8" << heater + "--mandrel 4 --pitch 0,8" << ""
                                     << "шаг намотки меньше 1,5 диаметра";
        QTest::newRow("turns overlap") << "4" << "0,5" << heater + "--mandrel 4 --pitch 0,5"
                                       << "Шаг намотки (мм): ШАГ НАМОТКИ МЕНЬШЕ ДИАМЕТРА ПРОВОЛОКИ: ВИТКИ ЛЕГЛИ БЫ ДРУГ НА ДРУГА" << "";
        QTest::newRow("zero mandrel") << "0" << "" << heater + "--mandrel 0" << "Диаметр оправки (мм): ДИАМЕТР ОПРАВКИ ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        QTest::newRow("mandrel not a number") << "4 мм" << "" << heater + "--mandrel 4x"
                                              << "Диаметр оправки (мм): " + QString::fromUtf16(kBadNumber) << "";
        QTest::newRow("pitch without a mandrel") << "" << "1,5" << heater << "" << "";
    }
    void coil()
    {
        QFETCH(QString, mandrel);
        QFETCH(QString, pitch);
        QFETCH(QString, cli);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        Click(W().Button2);
        HeaterPanel *p = W().Frame2;
        Type(p->PowerField, QStringLiteral("1000"));
        Type(p->VoltageField, QStringLiteral("220"));
        Type(p->MandrelField, mandrel);
        Type(p->PitchField, pitch);
        // Every case but a pitch without a mandrel goes the usual way. That one cannot: its
        // command line has no pitch, so the command line does not warn while the window does, and
        // CheckAnswer requires the two to agree.
        if (!mandrel.isEmpty() || pitch.isEmpty())
            return CheckAnswer(p, cli, message, warning);
        // No coil without a mandrel: the heater's results, and a word that the pitch went unused.
        Click(p->BitBtn1);
        QCOMPARE(ShownResults(p), Cli(cli).results);
        QVERIFY2(p->Warnings->text().contains(QStringLiteral("шаг намотки задан без диаметра оправки")),
                 qPrintable(p->Warnings->text()));
    }

    void drop_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("wire");  // "d 1,38" by diameter, "S 1,5" by area
        QTest::addColumn<bool>("threePhases");
        QTest::addColumn<QString>("voltage");
        QTest::addColumn<int>("material");
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString zero = QString::fromUtf16(kZeroValue);
        QTest::newRow("three phases at 400 V") << "10" << "20" << "S 1,5" << true << "400" << 0
                                               << "drop --current 10 --length 20 --area 1,5 --phases 3 --voltage 400" << "" << "";
        // Without a voltage there is nothing to take a percentage of. The command line gives no
        // such value, and the window must leave its label empty instead of reporting an error.
        QTest::newRow("one phase, no voltage") << "10" << "20" << "d 1,38" << false << "" << 0
                                               << "drop --current 10 --length 20 --diameter 1,38" << "" << "";
        QTest::newRow("aluminium by diameter") << "25" << "100" << "d 4" << false << "230" << 1
                                               << "drop --current 25 --length 100 --diameter 4 --voltage 230 --material алюминий"
                                               << "" << "";
        // At the starting coefficient of 0,0175 the drop there and back is 2 × 16 × 0,0175 × 50 /
        // 1,5 ≈ 18,7 V, about 8 % of 230 V, so well over the 5 % at which the warning begins.
        QTest::newRow("more than 5 %") << "16" << "50" << "S 1,5" << false << "230" << 0
                                       << "drop --current 16 --length 50 --area 1,5 --voltage 230" << ""
                                       << "падение напряжения больше 5 %";
        QTest::newRow("negative length") << "10" << "-20" << "S 2,5" << false << "" << 0
                                         << "drop --current 10 --length -20 --area 2,5" << ""
                                         << "отрицательное значение параметра «Длина линии (м)»: -20";
        QTest::newRow("zero area") << "10" << "20" << "S 0" << false << "" << 0 << "drop --current 10 --length 20 --area 0"
                                   << "Площадь сечения (мм кв.): " + zero << "";
        // The error names the field by its present caption, which for three phases is the line
        // voltage.
        QTest::newRow("zero voltage") << "10" << "20" << "S 1" << true << "0" << 0
                                      << "drop --current 10 --length 20 --area 1 --phases 3 --voltage 0" << "Линейное напряжение (В): " + zero << "";
        QTest::newRow("current not a number") << "1 0" << "20" << "S 1" << false << "" << 0
                                              << "drop --current 1x --length 20 --area 1" << "Ток (А): " + bad << "";
    }
    void drop()
    {
        QFETCH(QString, current);
        QFETCH(QString, length);
        QFETCH(QString, wire);
        QFETCH(bool, threePhases);
        QFETCH(QString, voltage);
        QFETCH(int, material);
        QFETCH(QString, cli);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        Click(W().Button3);
        DropPanel *p = W().Frame3;
        if (threePhases)
            Click(p->ThreePhases);
        QCOMPARE(AccessibleName(p->VoltageField), threePhases ? QStringLiteral("Линейное напряжение (В)")
                                                                : QStringLiteral("Напряжение (В)"));
        Type(p->CurrentField, current);
        Type(p->LengthField, length);
        Click(wire.startsWith(u'd') ? p->ByDiameter : p->ByArea);
        // The field serves both quantities and takes its name from the choice, so the name has to
        // change with it; errors about the wire use the same caption.
        QCOMPARE(AccessibleName(p->WireField), wire.startsWith(u'd') ? QStringLiteral("Диаметр провода (мм)")
                                                                       : QStringLiteral("Площадь сечения (мм кв.)"));
        Type(p->WireField, wire.mid(2));
        Type(p->VoltageField, voltage);
        if (material != 0)
            Choose(p->Material.controls.list, material);
        CheckAnswer(p, cli, message, warning);
    }

    // Each laying with the worked rows of the installation rules' tables,
    // a load by power, a breaker, a drop; the errors and the warnings.
    void section_data()
    {
        // Each row is a single command line. EnterSection() types it into the panel and Cli()
        // computes it, so the expected numbers are written nowhere; only messages and warnings
        // are.
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        const QString bad = QString::fromUtf16(kBadNumber);
        const QString wires = QStringLiteral("Проводов в трубе: ЧИСЛО ПРОВОДОВ В ТРУБЕ ДОЛЖНО БЫТЬ ЦЕЛЫМ, ОТ 2 ДО 12");
        QTest::newRow("16 A open: 1 mm² at 17 A") << "section --current 16 --laying open" << "" << "";
        QTest::newRow("16 A on three wires in a pipe: 1,5 mm² at 17 A") << "section --current 16 --laying pipe --wires 3"
                                                                       << "" << "";
        QTest::newRow("three phases count three wires") << "section --current 16 --phases 3 --laying pipe" << "" << "";
        QTest::newRow("one two-core wire in a pipe") << "section --current 20 --laying pipe --cores 2" << "" << "";
        QTest::newRow("25 A on a three-core cable in air: 2,5 mm² at 25 A")
            << "section --current 25 --laying air --cores 3" << "" << "";
        // 25 A times 0,92 for the fourth core is exactly 23 A, the load itself. A section whose
        // permissible current equals the load must still be accepted, so this row fails if
        // rounding or a strict comparison moves it up a size.
        QTest::newRow("23 A on a four-core cable in air: 25 × 0,92") << "section --current 23 --laying air --cores 4"
                                                                     << "" << "";
        QTest::newRow("single-core cable in air") << "section --current 100 --laying air --cores 1" << "" << "";
        QTest::newRow("7 wires in a pipe at 40 °C") << "section --current 20 --laying pipe --wires 7 --ambient 40" << ""
                                                    << "";
        QTest::newRow("ground at 30 °C, aluminium") << "section --current 60 --laying ground --cores 3 --ambient 30 "
                                                       "--material алюминий"
                                                    << "" << "";
        QTest::newRow("ground at -5 °C") << "section --current 60 --laying ground --ambient -5" << "" << "";
        // The load is 10 000 / (√3 × 400 × 0,85) ≈ 17 A.
        QTest::newRow("10 kW, three phases, cos φ 0,85, in ground")
            << "section --power 10000 --voltage 400 --phases 3 --cos 0,85 --laying ground" << "" << "";
        QTest::newRow("2 kW at 230 V, cos φ blank") << "section --power 2000 --voltage 230 --laying open" << "" << "";
        QTest::newRow("a breaker above the load") << "section --current 14 --laying open --breaker 25" << "" << "";
        QTest::newRow("a drop that moves the section up")
            << "section --current 16 --voltage 230 --length 60 --laying pipe --wires 2" << "" << "";
        QTest::newRow("a drop within 2 %") << "section --current 10 --voltage 230 --length 30 --max-drop 2 --laying open"
                                           << "" << "";
        QTest::newRow("a breaker below the load") << "section --current 20 --laying open --breaker 16" << ""
                                                  << "автомат отключит линию под нагрузкой";
        QTest::newRow("a negative length") << "section --current 10 --voltage 230 --length -20 --laying open" << ""
                                           << "-20";
        QTest::newRow("zero current") << "section --current 0 --laying open" << "Ток (А): ТОК ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        QTest::newRow("current not a number") << "section --current 1x --laying open" << "Ток (А): " + bad << "";
        QTest::newRow("zero power") << "section --power 0 --voltage 230 --laying open" << "Мощность (Вт): МОЩНОСТЬ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ"
                                    << "";
        QTest::newRow("zero voltage") << "section --power 1000 --voltage 0 --laying open"
                                      << "Напряжение (В): НАПРЯЖЕНИЕ ДОЛЖНО БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        QTest::newRow("cos φ above 1") << "section --power 1000 --voltage 230 --cos 1,2 --laying open"
                                       << "cos φ (пусто: 1): COS Φ ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ И НЕ БОЛЬШЕ 1" << "";
        QTest::newRow("13 wires in a pipe") << "section --current 10 --laying pipe --wires 13"
                                            << wires << "";
        QTest::newRow("2,5 wires in a pipe") << "section --current 10 --laying pipe --wires 2,5"
                                             << wires << "";
        QTest::newRow("ambient above 50 °C") << "section --current 10 --laying open --ambient 51"
                                             << "Температура среды (°C): ТЕМПЕРАТУРА СРЕДЫ ДОЛЖНА БЫТЬ ОТ -5 ДО 50 ГРАД. ПО С" << "";
        QTest::newRow("zero permitted drop") << "section --current 10 --voltage 230 --length 10 --max-drop 0 --laying open"
                                             << "Допустимая потеря (%): ДОПУСТИМАЯ ПОТЕРЯ НАПРЯЖЕНИЯ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        QTest::newRow("zero breaker") << "section --current 10 --laying open --breaker 0"
                                      << "Ток автомата (А): НОМИНАЛЬНЫЙ ТОК АВТОМАТА ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ" << "";
        // The message gives both the current needed and the largest one in the column for this
        // laying, 830 A, so it changes with the laying and the table.
        QTest::newRow("no section carries 1000 A") << "section --current 1000 --laying open"
                                                   << "НЕТ СЕЧЕНИЯ С ТАКИМ ДОПУСТИМЫМ ТОКОМ: НУЖЕН ТОК НЕ МЕНЬШЕ 1000 А, НАИБОЛЬШИЙ ДОПУСТИМЫЙ ТОК В СТОЛБЦЕ — 830 А" << "";
        // The expected text is taken from the command line in capitals, so this row and the others
        // built with CliError() check that the two agree and not how the message is worded.
        QTest::newRow("a breaker no section carries") << "section --current 10 --laying air --cores 2 --breaker 500"
                                                      << CliError("section --current 10 --laying air --cores 2 --breaker 500") << "";
        QTest::newRow("no section keeps the drop") << "section --current 10 --voltage 12 --length 1000 --laying open"
                                                   << CliError("section --current 10 --voltage 12 --length 1000 --laying open") << "";
        QTest::newRow("disconnection moves the section up past the drop's")
            << "section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 0,8" << "" << "";
        QTest::newRow("a B curve keeps the section by heating")
            << "section --current 16 --voltage 230 --length 20 --laying open --breaker 16 --curve B --ze 0,5" << "" << "";
        // The efficiency raises the current drawn: 11 000 / (√3 × 400 × 0,85 × 0,875) ≈ 21,3 A,
        // against 18,7 A without it.
        QTest::newRow("a motor's 11 kW with its efficiency: 2,5 mm²")
            << "section --power 11000 --voltage 400 --phases 3 --cos 0,85 --efficiency 0,875 --laying air" << "" << "";
        QTest::newRow("efficiency above 1")
            << "section --power 11000 --voltage 400 --phases 3 --cos 0,85 --efficiency 1,5 --laying air"
            << "КПД (пусто: 1): КПД ДОЛЖЕН БЫТЬ БОЛЬШЕ НУЛЯ И НЕ БОЛЬШЕ 1" << "";
        QTest::newRow("efficiency not a number")
            << "section --power 11000 --voltage 400 --efficiency 0x --laying air" << "КПД (пусто: 1): " + bad << "";
        QTest::newRow("Ze not a number")
            << "section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 0,8x" << "Ze (Ом): " + bad << "";
        // The command line puts its own name for the input before the first ": ". section() with
        // index 1 drops that part and keeps the rest, and the window's caption goes in front
        // instead.
        QTest::newRow("zero Ze")
            << "section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 0"
            << "Ze (Ом): " + CliError("section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 0").section(QStringLiteral(": "), 1) << "";
        // A C16 breaker is counted on to trip at ten times its rating, 160 A. With 1,5 Ω before
        // the line the fault current is at most 230 / 1,5 ≈ 153 A, so no section, however thick,
        // can help.
        QTest::newRow("no section disconnects: the breaker does not trip even at the start")
            << "section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 1,5"
            << CliError("section --current 16 --voltage 230 --length 50 --laying open --breaker 16 --ze 1,5") << "";
        // 0,8 Ω alone would let 160 A through, but the long line's own resistance does not. The
        // permitted drop of 100 % keeps the drop from being the check that fails first.
        QTest::newRow("no section disconnects a long line")
            << "section --current 16 --voltage 230 --length 10000 --max-drop 100 --laying open --breaker 16 --ze 0,8"
            << CliError("section --current 16 --voltage 230 --length 10000 --max-drop 100 --laying open --breaker 16 "
                        "--ze 0,8")
            << "";
        // Refused by the command line's arguments, computed by the window.
        QTest::newRow("power without a voltage") << "section --power 1000 --laying open"
                                                 << "Напряжение (В): ДЛЯ ТОКА ПО МОЩНОСТИ НУЖНО НАПРЯЖЕНИЕ" << "";
        QTest::newRow("length without a voltage") << "section --current 10 --length 10 --laying open"
                                                  << "Напряжение (В): ДЛЯ ПОТЕРИ НАПРЯЖЕНИЯ НУЖНО НАПРЯЖЕНИЕ" << "";
    }
    void section()
    {
        QFETCH(QString, cli);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        SectionPanel *p = W().Frame4;
        EnterSection(p, cli);
        const CliAnswer expected = Cli(cli);
        // Where the arguments were accepted, the window has to match the command line in full. A
        // refused line has no results or working to compare with, so the rest checks only the
        // window's message, its "OK" and the empty results.
        if (!expected.error.startsWith(QStringLiteral("usage: ")))
            return CheckAnswer(p, cli, message, warning, SectionResults(expected));
        Click(p->BitBtn1);
        QCOMPARE(DesignError(), message);
        QVERIFY(ErrorShownWhole());
        PressErrorOk();
        QCOMPARE(ShownResults(p), QStringList());
    }

    // The fault at the line's far end: the worked examples, each device and
    // supply, both verdicts, the thermal check, the errors and the warnings.
    void fault_data()
    {
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("warning");
        const QString bad = QString::fromUtf16(kBadNumber);
        // The end of the line is a blank, so a row can add its options directly. A row that needs
        // another voltage, length or area writes the whole command out, as Option() would find
        // only the first of two.
        const QString line = QStringLiteral("fault --voltage 230 --length 40 --area 2,5 ");
        // The error window names the field, then gives the core's message whole.
        const auto named = [](const char *caption, const char16_t *message) {
            return QString::fromUtf8(caption) + QStringLiteral(": ") + QString::fromUtf16(message).toUpper();
        };
        // Whether the breaker trips in time is a result, so a line that fails the check still ends
        // without an error, and without a warning too. The warning is kept for a breaker that
        // would not trip even at the line's start.
        QTest::newRow("C16 over 40 m of 2,5 mm²: not ensured") << line + "--pe-area 2,5 --ze 0,8 --breaker 16" << "" << "";
        QTest::newRow("B16 with c 0,95: ensured") << line + "--ze 0,8 --breaker 16 --curve B --cmin 0,95" << "" << "";
        QTest::newRow("a fuse by its trip current") << line + "--ze 0,3 --trip-current 95" << "" << "";
        QTest::newRow("the supply by its fault current") << line + "--ik 400 --breaker 10 --curve D" << "" << "";
        QTest::newRow("three phases at 400 V, aluminium")
            << "fault --voltage 400 --phases 3 --length 100 --area 16 --ze 0,2 --breaker 40 --material алюминий" << "" << "";
        QTest::newRow("PE withstands by the time, XLPE at 90 °C")
            << line + "--ze 0,8 --breaker 10 --time 0,4 --insulation xlpe --conductor-temp 90" << "" << "";
        QTest::newRow("PE fails by the I²t, aluminium, rubber")
            << line + "--ze 0,1 --breaker 10 --let-through 200000 --material алюминий --insulation rubber" << "" << "";
        QTest::newRow("a resistivity of one's own") << line + "--ze 0,8 --breaker 16 --resistivity 0,0175 --alpha 0,004"
                                                    << "" << "";
        // A length of zero is a valid input here and puts the fault at the supply. Only a negative
        // length is refused, and as an error, whereas the voltage drop and the section merely warn
        // about it.
        QTest::newRow("the fault at the line's start") << "fault --voltage 230 --length 0 --area 2,5 --ze 0,8 --breaker 16"
                                                       << "" << "";
        QTest::newRow("a PE below the rules' table")
            << "fault --voltage 230 --length 40 --area 25 --pe-area 10 --ze 0,3 --breaker 63" << "" << "1.7.5";
        // 230 V over 2 Ω is 115 A, short of the 160 A a C16 needs, even with no line at all.
        QTest::newRow("the breaker does not trip even at the start") << line + "--ze 2 --breaker 16" << ""
                                                                     << "даже в начале линии";
        QTest::newRow("extra-low voltage") << "fault --voltage 24 --length 10 --area 2,5 --ze 0,1 --breaker 6" << ""
                                           << "50 В";
        // The rows from here on take the message from the calculation's own constant, so a change
        // of wording there needs none here. What they fix is the caption of the field the error is
        // laid to.
        QTest::newRow("zero area") << "fault --voltage 230 --length 40 --area 0 --ze 0,8 --breaker 16"
                                   << named("Сечение фазы (мм кв.)", calc::kAreaNotPositive) << "";
        QTest::newRow("zero supply current") << line + "--ik 0 --breaker 16" << named("Ik0 (А)", calc::kSupplyCurrentNotPositive) << "";
        QTest::newRow("zero Ze") << line + "--ze 0 --breaker 16" << named("Ze (Ом)", calc::kSupplyLoopNotPositive) << "";
        QTest::newRow("negative length") << "fault --voltage 230 --length -1 --area 2,5 --ze 0,8 --breaker 16"
                                         << named("Длина линии (м)", calc::kLengthNegative) << "";
        QTest::newRow("c above 1") << line + "--ze 0,8 --breaker 16 --cmin 1,05" << named("Коэффициент c", calc::kCminOutOfRange)
                                   << "";
        QTest::newRow("zero trip current") << line + "--ze 0,8 --trip-current 0" << named("Ток срабатывания Ia (А)", calc::kTripCurrentNotPositive)
                                           << "";
        // The factor is needed only for the thermal check, so steel is refused because a time is
        // given, and the error is laid to the time's field and not to the material.
        QTest::newRow("steel has no k") << line + "--ze 0,8 --breaker 16 --time 0,4 --material сталь"
                                        << named("Время t (с)", calc::kNoPeFactor) << "";
        // The resistance is taken as linear in temperature. With a coefficient near 0,004, -300 °C
        // gives 1 - 0,004 × 320 = -0,28, a resistivity below zero.
        QTest::newRow("a conductor far below zero") << line + "--ze 0,8 --breaker 16 --conductor-temp -300"
                                                    << named("Температура жилы (°C)", calc::kHotResistivityNotPositive) << "";
        QTest::newRow("voltage not a number") << "fault --voltage 2x0 --length 40 --area 2,5 --ze 0,8 --breaker 16"
                                              << named("Напряжение (В)", kBadNumber)
                                              << "";
        // Refused by the command line's arguments, reported by the window.
        QTest::newRow("both a time and an I²t") << line + "--ze 0,8 --breaker 16 --time 0,4 --let-through 1000"
                                                << "I²t (А²·с): " + design::kTimeAndLetThrough << "";
    }
    void fault()
    {
        QFETCH(QString, cli);
        QFETCH(QString, message);
        QFETCH(QString, warning);
        FaultPanel *p = W().Frame5;
        EnterFault(p, cli);
        const CliAnswer expected = Cli(cli);
        // The same split as in section(): a line the argument reader refuses cannot serve as a
        // model, so only the window's message and its empty results are checked.
        if (!expected.error.startsWith(QStringLiteral("usage: ")))
            return CheckAnswer(p, cli, message, warning, FaultResults(expected));
        Click(p->BitBtn1);
        QCOMPARE(DesignError(), message);
        PressErrorOk();
        QCOMPARE(ShownResults(p), QStringList());
    }

    // The device's and the supply's choices: only the chosen device's fields
    // can be used, the supply's field follows its choice and starts empty,
    // an own material asks for its a.
    void faultChoices()
    {
        FaultPanel *p = W().Frame5;
        Click(W().Button5);
        QVERIFY(p->BreakerField->isEnabled() && p->CurveList->isEnabled() && !p->TripField->isEnabled());
        QCOMPARE(p->CurveList->currentText(), QStringLiteral("C"));
        Click(p->ByOther);
        QVERIFY(!p->BreakerField->isEnabled() && !p->CurveList->isEnabled() && p->TripField->isEnabled());
        QCOMPARE(AccessibleName(p->SupplyField), QStringLiteral("Ze (Ом)"));
        // Typed only to see it go: the same field now means amperes, and 0,8 left over from ohms
        // would be read as a fault current of 0,8 A.
        Type(p->SupplyField, QStringLiteral("0,8"));
        Click(p->ByCurrent);
        QCOMPARE(AccessibleName(p->SupplyField), QStringLiteral("Ik0 (А)"));
        QCOMPARE(p->SupplyField->text(), QString());
        Click(p->ThreePhases);
        QCOMPARE(AccessibleName(p->VoltageField), QStringLiteral("Линейное напряжение (В)"));
        QVERIFY(!Shown(p->AlphaField));
        ChooseMaterial(p, p->Material.selector.CustomRow());
        QVERIFY(Shown(p->AlphaField));
    }

    // "Таблица" opens the table the inputs read, for their material, with
    // the laying's column and the chosen section marked, in place of the
    // design window; its "OK" brings that back with the focus on "Таблица".
    void sectionTable_data()
    {
        QTest::addColumn<QString>("cli");
        QTest::addColumn<QString>("caption");  // how the table's caption begins
        QTest::addColumn<QString>("column");   // the marked column's heading; empty: none
        QTest::addColumn<QString>("section");  // the marked row's section; empty: none
        // Two tables share the window: wires in the open or in a pipe use the first, cables in air
        // or in the ground the second. The caption is compared only by its beginning, as the
        // material follows it.
        const QString wires = QStringLiteral("Допустимый длительный ток проводов");
        const QString cables = QStringLiteral("Допустимый длительный ток кабелей");
        QTest::newRow("three wires in a pipe") << "section --current 16 --laying pipe --wires 3" << wires
                                               << "Три одножильных в трубе" << "1,5";
        // More wires than the pipe columns cover are looked up in the column for open laying, so
        // the marked column differs from the laying chosen.
        QTest::newRow("seven wires take the open column") << "section --current 20 --laying pipe --wires 7 --ambient 40"
                                                          << wires << "Открыто" << "4";
        // At 0,0175 and 16 A over 60 m, 1,5 mm² would lose about 22 V, 2,5 mm² about 13 V and 4
        // mm² about 8,4 V, or 3,7 % of 230 V. The mark must be on the section finally chosen, not
        // on the one by heating.
        QTest::newRow("a drop moves the row") << "section --current 16 --voltage 230 --length 60 --laying pipe --wires 2"
                                              << wires << "Два одножильных в трубе" << "4";
        // Four cores have no column of their own and use that of three. The column depends only on
        // the laying and the cores, so it is marked even though, without a load, no row can be.
        QTest::newRow("four cores in ground, aluminium, no load yet") << "section --laying ground --cores 4 --material алюминий"
                                                                      << cables << "Трехжильный в земле" << "";
        QTest::newRow("single-core cable in air, beyond the column") << "section --current 1000 --laying air --cores 1"
                                                                     << cables << "Одножильный в воздухе" << "";
        QTest::newRow("too many wires: no column") << "section --current 10 --laying pipe --wires 13" << wires << ""
                                                   << "";
        QTest::newRow("a count of wires that is no whole number: no column") << "section --laying pipe --wires 2,5" << wires
                                                                             << "" << "";
    }
    void sectionTable()
    {
        QFETCH(QString, cli);
        QFETCH(QString, caption);
        QFETCH(QString, column);
        QFETCH(QString, section);
        SectionPanel *p = W().Frame4;
        EnterSection(p, cli);
        // "РЕЗУЛЬТАТ" is not pressed before this: the table has to work out its marks from the
        // inputs as they stand, finished or not.
        Click(p->TableButton);
        SectionTableWindow *t = p->TableWindow;
        QVERIFY(t->isVisible());
        QVERIFY(!W().isVisible());
        const bool aluminium = Option(cli, "material") == QStringLiteral("алюминий");
        QVERIFY(t->GroupBox1->title().startsWith(caption));
        QVERIFY(t->GroupBox1->title().contains(aluminium ? QStringLiteral("алюминий") : QStringLiteral("медь")));
        QVERIFY(t->Marks->text().contains(column.isEmpty() ? QStringLiteral("Столбец не отмечен") : u'«' + column + u'»'));
        // The two sides must differ: a section given has to be in the text, and with none the
        // pattern, then just two blanks and the unit, must not be. The leading blank keeps "4"
        // from being found at the end of a longer number.
        QVERIFY(t->Marks->text().contains(u' ' + section + QStringLiteral(" мм кв.")) != section.isEmpty());
        // The heading over the row names is not marked in any case, so its colour serves as the
        // plain one that marked headings and cells are told apart from.
        const QColor plain = t->SectionHeading->palette().color(QPalette::WindowText);
        // Counted because the loops alone would pass if the expected heading did not exist: no
        // heading would match and all would rightly be plain. The counts after the loops require
        // exactly one match where one is expected.
        qsizetype markedColumns = 0, markedRows = 0;
        for (qsizetype c = 0; c < t->ColumnHeadings.size(); ++c) {
            const bool marked = t->ColumnHeadings[c]->text() == column;
            markedColumns += marked;
            QCOMPARE(t->ColumnHeadings[c]->palette().color(QPalette::WindowText) != plain, marked);
        }
        for (qsizetype r = 0; r < t->RowHeadings.size(); ++r) {
            QLabel *heading = t->RowHeadings[r];
            const bool marked = heading->text() == section;
            markedRows += marked;
            QCOMPARE(heading->palette().color(QPalette::WindowText) != plain, marked);
            QCOMPARE(heading->accessibleName(), QStringLiteral("Сечение ") + heading->text() + QStringLiteral(" мм кв."));
            for (qsizetype c = 0; c < t->ColumnHeadings.size(); ++c) {
                QLabel *cell = t->Cells[r][c];
                const bool inColumn = t->ColumnHeadings[c]->text() == column;
                // Where row and column cross, the cell is drawn inverted.
                QCOMPARE(cell->palette().color(QPalette::Window) != QColor(Qt::black), inColumn && marked);
                // A cell takes the mark's text colour from its row or its column, so the whole
                // cross stands out, while the inverted background is kept for the one cell in
                // both.
                QCOMPARE(cell->palette().color(QPalette::WindowText) != plain, inColumn || marked);
                // A dash marks a missing current. It would be read out badly or not at all, so the
                // accessible name has to say the word instead.
                const QString spoken = cell->text() == QStringLiteral("—") ? QStringLiteral("нет") : cell->text();
                QCOMPARE(AccessibleName(cell), heading->accessibleName() + QStringLiteral(": ") + spoken);
                QVERIFY(cell->accessibleDescription().startsWith(t->ColumnHeadings[c]->text()));
            }
        }
        QCOMPARE(markedColumns, column.isEmpty() ? 0 : 1);
        QCOMPARE(markedRows, section.isEmpty() ? 0 : 1);
        // The table must fit a screen 768 high with room left for its frame.
        QVERIFY(t->height() <= 700);
        // Measures the text as it wraps at the label's width. The note varies in length with the
        // column and section it names, and any line beyond the label's height would be cut off.
        QVERIFY(t->Marks->fontMetrics().boundingRect(t->Marks->rect(), Qt::TextWordWrap, t->Marks->text()).height()
                <= t->Marks->height());

        // Escape has to do the same as the table's "OK".
        QTest::keyClick(t->Button1, Qt::Key_Escape);
        QVERIFY(!t->isVisible());
        QVERIFY(W().isVisible());
        QCOMPARE(W().focusWidget(), p->TableButton);
    }

    // The cells carry the table's values for the material chosen.
    void sectionTableValues()
    {
        SectionPanel *p = W().Frame4;
        EnterSection(p, QStringLiteral("section --current 10 --laying air --material алюминий"));
        Click(p->TableButton);
        SectionTableWindow *t = p->TableWindow;
        // Laying in air uses the cable table. The sizes are compared first, so the loops below
        // cannot run past the window's labels and no extra row or column goes unnoticed.
        const calc::CurrentTable &table = calc::kCableCurrents;
        QCOMPARE(t->RowHeadings.size(), table.Rows());
        QCOMPARE(t->ColumnHeadings.size(), table.Columns());
        for (int r = 0; r < table.Rows(); ++r)
            for (int c = 0; c < table.Columns(); ++c) {
                // A current of zero in the table means that the section has no value in that
                // column, and it is shown as a dash, not as 0.
                const int current = table.Current(calc::Conductor::Aluminium, r, c);
                QCOMPARE(t->Cells[r][c]->text(), current ? QString::number(current) : QStringLiteral("—"));
            }
        Click(t->Button1);
    }

    // The laying decides which counts can be given: the cores of a wire or
    // cable, and the single-core wires in a pipe.
    void sectionLayingControls()
    {
        SectionPanel *p = W().Frame4;
        Click(W().Button4);
        // Gives the list's rows and its state as one text, so a single comparison covers both: "1
        // disabled" is a list with only "1" that cannot be opened.
        const auto offered = [p] {
            QStringList rows;
            for (int i = 0; i < p->CoresList->count(); ++i)
                rows << p->CoresList->itemText(i);
            return rows.join(u' ') + (p->CoresList->isEnabled() ? QString() : QStringLiteral(" disabled"));
        };
        QCOMPARE(offered(), QStringLiteral("1 disabled"));
        QVERIFY(!p->WiresField->isEnabled());
        Click(p->InPipe);
        QCOMPARE(offered(), QStringLiteral("1 2 3"));
        QVERIFY(p->WiresField->isEnabled());
        // Row 1 is the two-core wire. One such wire already holds all its conductors, so a count
        // of single-core wires has no meaning and its field is disabled.
        Choose(p->CoresList, 1);
        QVERIFY(!p->WiresField->isEnabled());
        Click(p->InAir);
        QCOMPARE(offered(), QStringLiteral("1 2 3 4"));
        QCOMPARE(p->CoresList->currentText(), QStringLiteral("2"));
        QCOMPARE(p->AmbientNote->text(), QStringLiteral("пусто: 25 °C"));
        Click(p->ThreePhases);
        Click(p->InGround);
        QCOMPARE(offered(), QStringLiteral("2 3 4"));
        // With three phases the list moves to three cores. EnterSection() sets the phases before
        // the laying to get this same default.
        QCOMPARE(p->CoresList->currentText(), QStringLiteral("3"));
        QCOMPARE(p->AmbientNote->text(), QStringLiteral("пусто: 15 °C"));
        QCOMPARE(AccessibleName(p->VoltageField), QStringLiteral("Линейное напряжение (В)"));
        QVERIFY(p->CurrentField->isEnabled() && !p->PowerField->isEnabled() && !p->CosField->isEnabled());
        Click(p->ByPower);
        QVERIFY(!p->CurrentField->isEnabled() && p->PowerField->isEnabled() && p->CosField->isEnabled());
        // The mode's first field is the load's.
        Click(W().Button1);
        Click(W().Button4);
        // The choice between current and power outlasts a change of mode, so on return the focus
        // must go to the field that can be used and not to the disabled one for the current.
        QCOMPARE(W().focusWidget(), p->PowerField);
    }

    // Each mode's inputs, results and warning line lie in the panel's left
    // column, none over another; the working is left out.
    void leftColumnHoldsEachMode()
    {
        for (DesignPanel *panel : W().Panels()) {
            QList<QRect> places;
            // Only direct children, whose geometry is in the panel's own coordinates; the editor
            // inside a list would be measured from that list. Hidden controls are found as well,
            // so a field that appears only with some choice needs a place of its own too.
            for (QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (control == panel->Working || control == panel->WorkingCaption)
                    continue;
                QVERIFY2(QRect(0, 0, 551, 655).contains(control->geometry()), qPrintable(control->objectName()));
                // Each control is compared with those before it, so every pair is looked at once.
                for (const QRect &place : places)
                    QVERIFY2(!place.intersects(control->geometry()), qPrintable(control->objectName()));
                places << control->geometry();
            }
        }
    }

    // An error no stage catches goes to the default error box, as in the
    // main window, and the results stay empty.
    void overflowEndsInDefaultErrorBox()
    {
        Click(W().Button3);
        DropPanel *p = W().Frame3;
        // Both texts read as numbers, as the missing field error below confirms; it is the
        // calculation with them that overflows.
        Type(p->CurrentField, QStringLiteral("1E2000"));
        Type(p->LengthField, QStringLiteral("1E2000"));
        Click(p->ByArea);
        Type(p->WireField, QStringLiteral("1"));
        // The click does not come back until the box is closed, so the box has to be read and
        // dismissed while the click is still being handled.
        const QString box = DefaultErrorBoxDuring([p] { Click(p->BitBtn1); });
        QCOMPARE(box, QStringLiteral("tst_design|Floating point overflow."));
        QCOMPARE(DesignError(), QString());
        QCOMPARE(ShownResults(p), QStringList());
    }

    // Under a locale whose separator is the point, sizes, coefficients and
    // results are written with it.
    void pointSeparator()
    {
        // init() has already started the program with a comma, so it is started again with a point
        // and the design window is created anew. The panel must be fetched after that, since one
        // taken earlier would belong to the previous window.
        StartProgram(u'.');
        Form1->hide();
        CreateDesignWindow();
        FormDesign->show();
        GaugePanel *p = W().Frame1;
        Click(p->SeriesMetric);
        QVERIFY(p->SizeList->findText(QStringLiteral("1.5")) >= 0);
        QCOMPARE(p->Material.controls.coefficient->text(), QStringLiteral("0.0175"));
        TypeIntoList(p->SizeList, QStringLiteral("1.5"));
        Click(p->BitBtn1);
        // The expected digits are √(1.27 × 1.5). With 4/π in place of 1.27 the result would begin
        // 1.38197, so this line also fixes the factor between area and diameter.
        QCOMPARE(p->Results[1]->text(), QStringLiteral("1.38021737418423 мм"));
    }

    // A mode button shows its panel alone and puts the focus into its first
    // field, where Enter presses "РЕЗУЛЬТАТ"; each other field does too.
    void modeButtonsAndEnter_data()
    {
        // The number is an index into both ModeButtons() and Panels(), which therefore must list
        // the modes in the same order.
        QTest::addColumn<int>("mode");
        QTest::newRow("Калибр провода") << 0;
        QTest::newRow("Нагреватель") << 1;
        QTest::newRow("Падение напряжения") << 2;
        QTest::newRow("Сечение по току") << 3;
        QTest::newRow("Отключение при КЗ") << 4;
    }
    void modeButtonsAndEnter()
    {
        QFETCH(int, mode);
        W().activateWindow();
        // The application has a focus widget only while one of its windows is active, so the focus
        // check below would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(&W()));
        QPushButton *button = W().ModeButtons()[mode];
        DesignPanel *panel = W().Panels()[mode];
        // The first mode is the current one at the start and its button is disabled, so it could
        // take neither the focus nor the key. Going to another mode first enables it.
        if (mode == 0)
            Click(W().Button2);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        for (QPushButton *each : W().ModeButtons())
            QCOMPARE(each->isEnabled(), each != button);
        for (DesignPanel *each : W().Panels())
            QCOMPARE(Shown(each), each == panel);
        QCOMPARE(QApplication::focusWidget(), panel->FirstField());

        int pressed = 0;
        connect(panel->BitBtn1, &QAbstractButton::clicked, this, [&pressed] { ++pressed; });
        QList<QWidget *> fields;
        // Hidden and disabled fields cannot be typed into and are left out. The test of the parent
        // drops the editors inside lists and other nested fields, which are not the panel's own.
        for (QLineEdit *field : panel->findChildren<QLineEdit *>())
            if (field->isVisibleTo(panel) && field->isEnabled() && field->parentWidget() == panel)
                fields << field;
        for (QWidget *field : fields)
            QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(panel->FirstField(), Qt::Key_Return);
        // The fields were left empty, so the presses may have opened the error window. It is
        // closed once, after all the keys have been sent.
        if (Form4->isVisible())
            PressErrorOk();
        // One click for each field collected and one more for the first field, which is pressed
        // again on its own; this also covers a first field that is a list and so is not among
        // those collected.
        QCOMPARE(pressed, fields.size() + 1);
        QVERIFY(FormDesign->isVisible());
    }

    // Every field and list has a name from its caption, distinct within its
    // panel; every result, while empty, by its caption.
    void controlsAreNamed()
    {
        for (DesignPanel *panel : W().Panels()) {
            QStringList names;
            for (QWidget *control : panel->findChildren<QWidget *>()) {
                if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control))
                    continue;
                // A list that can be typed into has a line edit of its own as a child. It is not a
                // separate control, and counting it could make the list's name appear twice.
                if (qobject_cast<QComboBox *>(control->parentWidget()))
                    continue;
                QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
                names << AccessibleName(control);
            }
            // Two controls with one name would make the list shorter once duplicates are removed.
            // Hidden fields take part too, so a name must be distinct even from those shown only
            // with another choice.
            const qsizetype count = names.size();
            names.removeDuplicates();
            QCOMPARE(names.size(), count);
            for (qsizetype i = 0; i < panel->Results.size(); ++i)
                QCOMPARE(panel->Results[i]->accessibleName(), panel->ResultCaptions[i]->text());
            QCOMPARE(panel->Working->accessibleName(), QStringLiteral("Ход расчета"));
        }
        QCOMPARE(AccessibleName(W().Frame1->SizeList), QStringLiteral("Размер"));
        Click(W().Frame1->GivenWire);
        Click(W().Frame1->ByArea);
        QCOMPARE(AccessibleName(W().Frame1->WireField), QStringLiteral("Площадь сечения (мм кв.)"));
    }
};

// The class with Q_OBJECT is defined in a source file, so the code moc generates for it is
// included below, after the class it needs to see in full.
VELTARIN_TEST_MAIN(DesignTest)
#include "tst_design.moc"
