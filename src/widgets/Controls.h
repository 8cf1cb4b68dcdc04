#pragma once

// Small factories for the controls of the windows and panels: one call per
// control, taking its name, its place (left, top, width, height) and its
// caption, so a window's code reads like its layout table.

#include "widgets/HandlerGuard.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <initializer_list>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace colors {
inline const QColor Black{0, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Lime{0, 255, 0};
inline const QColor White{255, 255, 255};
inline const QColor Aqua{0, 255, 255};
inline const QColor Navy{0, 0, 128};
}  // namespace colors

// How a control's text looks where it differs from the default
// "MS Sans Serif" 11 pixels regular in the window-text colour.
struct Look {
    int pixels = 11;
    bool bold = false;
    QColor color = {};       // invalid: the window-text colour
    QColor background = {};  // invalid: the owner's background
};

Look Regular(int pixels, QColor color = {});
Look Bold(int pixels, QColor color = {});

QLabel *NewLabel(QWidget *parent, const char *name, QRect place, const QString &caption, const Look &look = {});
// The large lime-on-black label that shows a panel's result, "0" as designed;
// its text can be selected and copied.
QLabel *NewResultLabel(QWidget *parent, const char *name, QRect place);
// A push button; Enter presses it when it has the focus, as Space does.
QPushButton *NewButton(QWidget *parent, const char *name, QRect place, const QString &caption, const Look &look = {});
// A radio button; a click anywhere in its rectangle checks it.
QRadioButton *NewRadioButton(QWidget *parent, const char *name, QRect place, const QString &caption,
                             bool checked = false);
// An input field; Enter in it presses its panel's "РЕЗУЛЬТАТ" (see EnterKey.h).
QLineEdit *NewEdit(QWidget *parent, const char *name, QRect place);
// A drop-down list; an editable one reports no row (-1) once the user edits
// its text, until a row is chosen again, and never adds typed text as a row.
// The part of each row after its run of blanks is drawn at one column.
QComboBox *NewComboBox(QWidget *parent, const char *name, QRect place, bool editable = false);
QGroupBox *NewGroupBox(QWidget *parent, const char *name, QRect place, const QString &caption,
                       const Look &look = {});
QCheckBox *NewCheckBox(QWidget *parent, const char *name, QRect place, const QString &caption, bool checked = false);
// A read-only box of text lines the user can select and copy; Tab leaves it.
QPlainTextEdit *NewTextBox(QWidget *parent, const char *name, QRect place);
// Makes radio buttons of one parent exclude only each other, not the
// parent's other radio buttons; the first is checked.
QButtonGroup *NewRadioGroup(std::initializer_list<QRadioButton *> buttons);

// Puts a caption label's text at a new left edge and width; its top and height stay.
void SetCaption(QLabel *label, const QString &text, int left, int width);

// Sets the keyboard tab order of sibling controls, first to last.
void SetTabOrder(std::initializer_list<QWidget *> controls);
// Gives a window or panel its colour.
void SetBackground(QWidget *widget, const QColor &color);

// Handler wiring. Every handler runs under the handler guard.
template <class Receiver>
void OnClick(QAbstractButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}

// A radio button's click handler runs whenever it becomes checked, by the
// user or from code, nested in the step that checked it.
template <class Receiver>
void OnCheck(QRadioButton *button, Receiver *receiver, void (Receiver::*handler)())
{
    QObject::connect(button, &QAbstractButton::toggled, receiver, [receiver, handler](bool checked) {
        if (checked)
            RunHandler([&] { (receiver->*handler)(); });
    });
}

// A list's change handler runs on the user's choice of a row and, for an
// editable list, on each edit of its text; never when code selects a row.
template <class Receiver>
void OnChange(QComboBox *list, Receiver *receiver, void (Receiver::*handler)())
{
    auto run = [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); };
    QObject::connect(list, &QComboBox::activated, receiver, run);
    if (list->isEditable())
        QObject::connect(list->lineEdit(), &QLineEdit::textEdited, receiver, run);
}
