#include "panels/DesignPanel.h"

#include "app/ErrorWindow.h"
#include "core/FaultTables.h"
#include "widgets/Announcer.h"
#include "widgets/EnterKey.h"
#include "widgets/FieldNames.h"
#include "widgets/ReportOutput.h"
#include "widgets/ShownInputs.h"
#include "widgets/Controls.h"
#include "widgets/SeparatorSetting.h"
#include "widgets/ValueNames.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QDate>
#include <QPushButton>
#include <algorithm>

namespace {

// Every panel lies under the mode buttons and fills the window, at its
// designed size this place.
constexpr QRect kPanelPlace{0, 25, 951, 655};
constexpr int kLeftColumnWidth = 551;
// A result label's height at the standard pitch; a smaller pitch keeps a pixel between rows.
constexpr int kResultHeight = 25;
// The working in the right column: its caption, and the box's top left
// corner; the box reaches to this margin from the panel's right and bottom edges.
constexpr QRect kWorkingCaptionPlace{556, 5, 200, 13};
constexpr QPoint kWorkingCorner{556, 20};
constexpr int kWorkingMargin = 5;

const QString kWarningCaption = QStringLiteral("Предупреждение");

}  // namespace

DesignPanel::DesignPanel(QWidget *parent, const QString &title) : QFrame(parent)
{
    setGeometry(kPanelPlace);
    setAccessibleName(title);
    GroupBox1 = NewGroupBox(this, "GroupBox1", {0, 0, kLeftColumnWidth, 71}, title);
    if (parent)
        parent->installEventFilter(this);
}

// The panel follows its window's size below the mode buttons.
bool DesignPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize) {
        const QSize size = parentWidget()->size();
        setGeometry(kPanelPlace.x(), kPanelPlace.y(), size.width() - kPanelPlace.x(), size.height() - kPanelPlace.y());
    }
    return false;
}

// Only the working follows the panel's size; every other control keeps its place.
void DesignPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (Working)
        PlaceWorking();
}

void DesignPanel::PlaceWorking()
{
    Working->setGeometry(kWorkingCorner.x(), kWorkingCorner.y(), width() - kWorkingCorner.x() - kWorkingMargin,
                         height() - kWorkingCorner.y() - kWorkingMargin);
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
    // The selector is made from the finished set of controls, so they must all have been created
    // above.
    m.selector = MaterialSelector(kResistivityTable, c, CustomRowFill::PutZero);
    m.selector.SelectRow(row);
    // ComboBox1Change is connected only below, so selecting the row does not reach it and the
    // coefficient has to be shown explicitly.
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
    BitBtn1 = NewButton(this, "BitBtn1", {5, top, 121, 31}, QStringLiteral("РЕЗУЛЬТАТ"), Bold(16, colors::Red));
    PressOnEnterInPanel(this, BitBtn1);
    AddReportButtons(top);
    int y = top + 38;
    for (const QString &caption : captions) {
        QLabel *label = NewLabel(this, "ResultCaption", {5, y + 5, 250, 17}, caption, Regular(13));
        QLabel *result = NewResultLabel(this, "Result", {260, y, 291, std::min(kResultHeight, pitch - 1)});
        ShowNamedValue(result, caption, QString());
        ResultCaptions << label;
        Results << result;
        y += pitch;
    }
    Warnings = NewLabel(this, "Warnings", {0, y + 4, kLeftColumnWidth, 36}, QString(),
                        {13, true, colors::Yellow, colors::Black});
    Warnings->setWordWrap(true);
    Warnings->setContentsMargins(5, 1, 5, 1);
    ShowWarnings({});
    WorkingCaption = NewLabel(this, "WorkingCaption", kWorkingCaptionPlace, QStringLiteral("Ход расчета"));
    Working = NewTextBox(this, "Working", {});
    Working->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    PlaceWorking();
    // Its scroll bars and the frames around them go by its name too.
    Working->setAccessibleName(WorkingCaption->text());
    for (QWidget *part : Working->findChildren<QWidget *>())
        part->setAccessibleName(WorkingCaption->text());
    OnClick(BitBtn1, this, &DesignPanel::BitBtn1Click);
}

void DesignPanel::BitBtn1Click()
{
    WatchInputs();
    const design::Answer answer = Calculate();
    switch (answer.ending) {
    case calc::Outcome::Ending::Shown:
        ShowAnswer(answer);
        return;
    case calc::Outcome::Ending::Reported:
        ReportAnswer(answer);
        return;
    case calc::Outcome::Ending::Uncaught:
        ClearAnswer();
        Working->setPlainText(answer.working.join(u'\n'));
        throw Exception(answer.uncaughtKind, answer.uncaughtMessage);
    }
}

// The error names the field it is about by its caption, and the error
// window's "OK" returns to that field.
void DesignPanel::ReportAnswer(const design::Answer &answer)
{
    ClearAnswer();
    Working->setPlainText(answer.working.join(u'\n'));  // up to where it ended
    QWidget *field = answer.input ? InputField(*answer.input) : nullptr;
    const QString caption = field ? FieldCaption(field) : QString();
    ReportErrorFrom(window(), caption.isEmpty() ? answer.message : caption + QStringLiteral(": ") + answer.message, field);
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

// Every field, radio button, check box and list of the panel, and the own
// coefficient confirmed by the material box's "OK", clear the answer when
// they change. Watched from the first calculation on, when the mode has
// built every input it has.
void DesignPanel::WatchInputs()
{
    if (watching_)
        return;
    watching_ = true;
    const auto clear = [this] { ClearAnswer(); };
    for (QLineEdit *field : findChildren<QLineEdit *>())  // an editable list's text too
        connect(field, &QLineEdit::textChanged, this, clear);
    for (QAbstractButton *choice : findChildren<QAbstractButton *>())
        if (choice->isCheckable())
            connect(choice, &QAbstractButton::toggled, this, clear);
    for (QComboBox *list : findChildren<QComboBox *>())
        connect(list, &QComboBox::currentIndexChanged, this, clear);
    if (Material.controls.customButton)
        connect(Material.controls.customButton, &QAbstractButton::clicked, this, clear);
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
