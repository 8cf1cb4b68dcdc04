/*
 * Turns a panel's controls into report lines: ShownInputs walks the descendants at every depth and
 * drops hidden or disabled ones, and InputOf gives each other control its caption and value, or
 * nothing when it has none to report.
 */
#include "widgets/ShownInputs.h"

#include "widgets/FieldNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using namespace Qt::StringLiterals;

const QString kChoiceCaption = u"Выбор"_s;
const QString kBlank = u"не задано"_s;

// Visibility is judged relative to the panel, so a panel that is itself hidden still reports its
// inputs.
bool InUse(const QWidget *control, const QWidget *panel) { return control->isVisibleTo(panel) && control->isEnabled(); }

QString Typed(const QString &text) { return text.trimmed().isEmpty() ? kBlank : text; }

std::optional<report::Line> InputOf(const QWidget *control, const QGroupBox *heading)
{
    if (const auto *radio = qobject_cast<const QRadioButton *>(control)) {
        if (!radio->isChecked())
            return std::nullopt;
        // Only the direct parent counts: a checked button directly in `heading`, or in no box,
        // gets kChoiceCaption instead of a title.
        const auto *box = qobject_cast<const QGroupBox *>(radio->parentWidget());
        return report::Line{box && box != heading ? box->title() : kChoiceCaption, radio->text()};
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(control))
        return report::Line{check->text(), check->isChecked() ? u"да"_s : u"нет"_s};
    if (const auto *list = qobject_cast<const QComboBox *>(control))  // a list's rows align their parts with blanks
        return report::Line{FieldCaption(list), Typed(list->currentText().simplified()), FieldNotes(list)};
    // The text box inside an editable list is passed over, as the list's own line already carries
    // its text.
    if (const auto *field = qobject_cast<const QLineEdit *>(control); field && !qobject_cast<QComboBox *>(field->parentWidget()))
        return report::Line{FieldCaption(field), Typed(field->text()), FieldNotes(field)};
    return std::nullopt;
}

}  // namespace

QList<report::Line> ShownInputs(const QWidget *panel, const QGroupBox *heading)
{
    QList<report::Line> inputs;
    for (const QWidget *control : panel->findChildren<QWidget *>())
        if (InUse(control, panel))
            if (std::optional<report::Line> input = InputOf(control, heading))
                inputs << *input;
    return inputs;
}
