#include "panels/DesignPanel.h"

#include "app/ErrorWindow.h"
#include "core/FaultTables.h"
#include "widgets/Announcer.h"
#include "widgets/EnterKey.h"
#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"
#include "widgets/ValueNames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Every panel lies under the mode buttons and fills the window.
constexpr QRect kPanelPlace{0, 25, 551, 655};
// A result label's height at the standard pitch; a smaller pitch keeps a pixel between rows.
constexpr int kResultHeight = 25;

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

void DesignPanel::FillCurveList(QComboBox *list)
{
    for (const char *curve : {"B", "C", "D"})
        list->addItem(QString::fromLatin1(curve));
    list->setCurrentIndex(static_cast<int>(calc::Curve::C));
}

void DesignPanel::ComboBox1Change() { Material.selector.Change(); }

void DesignPanel::Button1Click() { Material.selector.ConfirmCustom(); }

void DesignPanel::AddLowerPart(int top, const QStringList &captions, int pitch)
{
    BitBtn1 = NewButton(this, "BitBtn1", {215, top, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    PressOnEnterInPanel(this, BitBtn1);
    int y = top + 38;
    for (const QString &caption : captions) {
        QLabel *label = NewLabel(this, "ResultCaption", {5, y + 5, 250, 17}, caption, Regular(13));
        QLabel *result = NewResultLabel(this, "Result", {260, y, 291, std::min(kResultHeight, pitch - 1)});
        ShowNamedValue(result, caption, QString());
        ResultCaptions << label;
        Results << result;
        y += pitch;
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
}

// The line shows its caption with the warnings and is named by them; it is
// hidden while there is none.
void DesignPanel::ShowWarnings(const QStringList &warnings)
{
    const QString named = CaptionedValue(kWarningCaption, warnings.join(QStringLiteral("; ")));
    Warnings->setText(warnings.isEmpty() ? QString() : named);
    Warnings->setAccessibleName(named);
    Warnings->setVisible(!warnings.isEmpty());
}
