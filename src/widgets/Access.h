#pragma once

// Keyboard, clipboard and screen-reader access shared by every window: Enter
// in an input field presses its panel's "РЕЗУЛЬТАТ", Enter or Escape presses
// the one button of the error and about windows, a result can be selected and
// copied, and every input field is named after the caption label above it.
// None of it changes what the windows show: the screen-reader additions are
// accessible names, descriptions and roles, and objects that draw nothing.

#include <QString>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// Enter in the field presses its button: the one given by PressOnEnter, or
// else the "РЕЗУЛЬТАТ" (`BitBtn1`) of the panel that holds the field.
void ConnectEnterKey(QLineEdit *field);
// Makes Enter in `field` press `button` in place of the panel's "РЕЗУЛЬТАТ".
void PressOnEnter(QLineEdit *field, QAbstractButton *button);

// Lets the user select a result with the mouse and copy it with Ctrl+C or the
// context menu "Копировать" (the whole result when nothing is selected). The
// label takes the focus only by a click, never by Tab.
void MakeCopyable(QLabel *label);

// Enter or Escape anywhere in `window` presses its only button.
void PressOkOnEnterOrEscape(QWidget *window);

// Gives a plain frame that holds controls (a panel) the role of a panel, and
// the announcement objects below the role of a notification; before any
// window is created.
void SetUpAccessibleRoles();

// Gives each input field and list of `window` the caption label above it as
// its accessible name; the name follows later changes of the caption's text.
// The caption is the nearest label of the same parent that ends just above the
// field and overlaps it horizontally; a label stacked directly over that one
// is the caption's first line, and the lines under it become the description.
// A list without a caption inside a group box (a material list) takes the
// box's title; the text box of an editable list takes the list's name.
void NameFieldsByCaptions(QWidget *window);

// Enter and the keypad's Enter press a push button that has the keyboard
// focus, as Space does.
void PressOnEnterWhenFocused(QAbstractButton *button);

// Has a screen reader speak `text` at once. Qt forwards neither alerts nor
// announcements to the desktop's accessibility bus, but a screen reader
// speaks an object of the notification role when it appears: each window
// holds a few that draw nothing and take no input; each announcement names
// the next one after the text and shows it anew.
void Announce(QWidget *inWindow, const QString &text);

// A value label as a screen reader should hear it: with the label just left
// of it on its line as prefix and the one just right of it as unit, as the
// window shows them ("P= 0,0175", "0,889 Ом").
QString SpokenValue(const QLabel *value);
// Announces a value label's spoken text.
void AnnounceValue(QLabel *value);
// The texts of the visible labels of `window`, in reading order: by lines
// from the top, each line from the left.
QString WindowText(const QWidget *window);
