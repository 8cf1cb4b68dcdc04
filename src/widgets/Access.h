#pragma once

// Keyboard, clipboard and screen-reader access shared by every window: Enter
// in an input field presses its panel's "РЕЗУЛЬТАТ", Enter or Escape presses
// the one button of the error and about windows, a result can be selected and
// copied, and every input field is named after the caption label above it.
// None of it changes what the windows show.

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

// Gives each input field and list of `window` the caption label above it as
// its accessible name; the name follows later changes of the caption's text.
// The caption is the nearest label of the same parent that ends just above the
// field and overlaps it horizontally; a label stacked directly over that one
// is the caption's first line, and the lines under it become the description.
void NameFieldsByCaptions(QWidget *window);
