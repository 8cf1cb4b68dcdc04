#include "panels/DesignPanel.h"

#include "app/ErrorWindow.h"
#include "widgets/Announcer.h"
#include "widgets/EnterKey.h"
#include "widgets/ReportOutput.h"
#include "widgets/ShownInputs.h"
#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"
#include "widgets/ValueNames.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDate>
#include <QPushButton>

namespace {

// Every panel lies under the mode buttons and fills the window.
constexpr QRect kPanelPlace{0, 25, 551, 655};
constexpr int kResultRowPitch = 27;

const QString kWarningCaption = QStringLiteral("Предупреждение");

}  // namespace

DesignPanel::DesignPanel(QWidget *parent, const QString &title) : QFrame(parent)
{
    setGeometry(kPanelPlace);
    setAccessibleName(title);
    GroupBox1 = NewGroupBox(this, "GroupBox1", {0, 0, 551, 71}, title);
}

void DesignPanel::AddMaterialBox(QRect place, int row)
{
    MaterialBox &m = Material;
    SelectorControls &c = m.controls;
    m.box = NewGroupBox(this, "GroupBox2", place, QStringLiteral("Материалы"));
    c.list = NewComboBox(m.box, "ComboBox1", {5, 20, 176, 21});
    c.customCaption = NewLabel(m.box, "Label1", {13, 60, 161, 13}, QStringLiteral("Введите собственное значение"));
    c.customField = NewEdit(m.box, "Edit1", {5, 75, 176, 21});
    c.customButton = NewButton(m.box, "Button1", {55, 110, 75, 25}, QStringLiteral("OK"), Bold(11));
    m.prefix = NewLabel(m.box, "Label2", {5, 145, 26, 21}, QStringLiteral("P="), Bold(16));
    c.coefficient = NewLabel(m.box, "Label3", {30, 145, 151, 20}, QString(), Bold(16));
    m.selector = MaterialSelector(kResistivityTable, c, CustomRowFill::PutZero);
    m.selector.SelectRow(row);
    m.selector.ShowCoefficientOf(row);
    m.selector.HideCustomControls();
    OnChange(c.list, this, &DesignPanel::ComboBox1Change);
    OnClick(c.customButton, this, &DesignPanel::Button1Click);
}

void DesignPanel::ComboBox1Change() { Material.selector.Change(); }

void DesignPanel::Button1Click() { Material.selector.ConfirmCustom(); }

void DesignPanel::AddLowerPart(int top, const QStringList &captions)
{
    BitBtn1 = NewButton(this, "BitBtn1", {5, top, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    PressOnEnterInPanel(this, BitBtn1);
    AddReportButtons(top);
    int y = top + 38;
    for (const QString &caption : captions) {
        QLabel *label = NewLabel(this, "ResultCaption", {5, y + 5, 250, 17}, caption, Regular(13));
        QLabel *result = NewResultLabel(this, "Result", {260, y, 291, 25});
        ShowNamedValue(result, caption, QString());
        ResultCaptions << label;
        Results << result;
        y += kResultRowPitch;
    }
    Warnings = NewLabel(this, "Warnings", {0, y + 4, 551, 36}, QString(), {13, true, colors::Yellow, colors::Black});
    Warnings->setWordWrap(true);
    Warnings->setContentsMargins(5, 1, 5, 1);
    ShowWarnings({});
    WorkingCaption = NewLabel(this, "WorkingCaption", {5, y + 44, 200, 13}, QStringLiteral("Ход расчета"));
    Working = NewTextBox(this, "Working", {0, y + 59, 551, kPanelPlace.height() - (y + 59)});
    // Its scroll bars and the frames around them go by its name too.
    Working->setAccessibleName(WorkingCaption->text());
    for (QWidget *part : Working->findChildren<QWidget *>())
        part->setAccessibleName(WorkingCaption->text());
    OnClick(BitBtn1, this, &DesignPanel::BitBtn1Click);
}

void DesignPanel::BitBtn1Click()
{
    const design::Answer answer = Calculate();
    switch (answer.ending) {
    case calc::Outcome::Ending::Shown:
        ShowAnswer(answer);
        return;
    case calc::Outcome::Ending::Reported:
        ClearAnswer();
        Working->setPlainText(answer.working.join(u'\n'));  // up to where it ended
        ReportErrorFrom(window(), answer.message);
        return;
    case calc::Outcome::Ending::Uncaught:
        ClearAnswer();
        Working->setPlainText(answer.working.join(u'\n'));
        throw Exception(answer.uncaughtKind, answer.uncaughtMessage);
    }
}

void DesignPanel::ShowAnswer(const design::Answer &answer)
{
    QStringList spoken;
    for (qsizetype i = 0; i < Results.size(); ++i) {
        const QString value = answer.results.value(i);
        ShowNamedValue(Results[i], ResultCaptions[i]->text(), value);
        if (!value.isEmpty())
            spoken << Results[i]->accessibleName();  // as the label is read again
    }
    ShowWarnings(answer.warnings);
    Working->setPlainText(answer.working.join(u'\n'));
    EnableReport(true);
    Announce(this, spoken.join(QStringLiteral("; ")));
    if (!answer.warnings.isEmpty())
        Announce(this, Warnings->text());
}

void DesignPanel::ClearAnswer()
{
    for (qsizetype i = 0; i < Results.size(); ++i)
        ShowNamedValue(Results[i], ResultCaptions[i]->text(), QString());
    ShowWarnings({});
    Working->clear();
    EnableReport(false);
}

// The line shows its caption with the warnings and is named by them; it is
// hidden while there is none.
void DesignPanel::ShowWarnings(const QStringList &warnings)
{
    const QString named = CaptionedValue(kWarningCaption, warnings.join(QStringLiteral("; ")));
    Warnings->setText(warnings.isEmpty() ? QString() : named);
    Warnings->setAccessibleName(named);
    Warnings->setVisible(!warnings.isEmpty());
    shownWarnings_ = warnings;
}

// Beside "РЕЗУЛЬТАТ", usable once there is a result.
void DesignPanel::AddReportButtons(int top)
{
    SaveButton = NewButton(this, "SaveButton", {131, top, 140, 31}, QStringLiteral("Сохранить расчет"), Bold(13));
    PrintButton = NewButton(this, "PrintButton", {276, top, 84, 31}, QStringLiteral("Печать"), Bold(13));
    SaveButton->setShortcut(QKeySequence::Save);
    PrintButton->setShortcut(QKeySequence::Print);
    EnableReport(false);
    OnClick(SaveButton, this, &DesignPanel::SaveButtonClick);
    OnClick(PrintButton, this, &DesignPanel::PrintButtonClick);
}

void DesignPanel::EnableReport(bool enabled)
{
    SaveButton->setEnabled(enabled);
    PrintButton->setEnabled(enabled);
}

void DesignPanel::SetMode(const QString &name)
{
    mode_ = name;
    // After "РЕЗУЛЬТАТ" in the tab order the panel set.
    setTabOrder(BitBtn1, SaveButton);
    setTabOrder(SaveButton, PrintButton);
}

report::Calculation DesignPanel::Shown() const
{
    report::Calculation shown;
    shown.title = mode_;
    shown.description = GroupBox1->title();
    shown.made = QDateTime::currentDateTime();
    shown.inputs = ShownInputs(this, GroupBox1);
    for (qsizetype i = 0; i < Results.size(); ++i)
        if (!Results[i]->text().isEmpty())
            shown.results << report::Line{ResultCaptions[i]->text(), Results[i]->text()};
    shown.warnings = shownWarnings_;
    shown.working = Working->toPlainText().split(u'\n');
    shown.table = TableShown();
    return shown;
}

QString DesignPanel::ProposedName() const
{
    return mode_ + u' ' + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

void DesignPanel::SaveButtonClick()
{
    const std::optional<ReportTarget> target = AskReportTarget(window(), ProposedName());
    if (!target)
        return;
    const QString failure = SaveReport(*target, report::Html(Shown()), mode_);
    if (!failure.isEmpty())
        ReportErrorFrom(window(), failure);
}

void DesignPanel::PrintButtonClick()
{
    const QString failure = PrintWithDialog(window(), report::Html(Shown()));
    if (!failure.isEmpty())
        ReportErrorFrom(window(), failure);
}
