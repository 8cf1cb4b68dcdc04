#pragma once

// What Enter presses: in an input field its panel's "РЕЗУЛЬТАТ" (or a button
// of its own), on a focused push button that button, and in the error and
// about windows their only button, as Escape does there.

class QAbstractButton;
class QLineEdit;
class QWidget;

// Enter in the field presses its button: the one given by PressOnEnter, or
// else the one its panel registered with PressOnEnterInPanel.
void ConnectEnterKey(QLineEdit *field);
// Makes Enter in any field of `panel` press `button` (its "РЕЗУЛЬТАТ").
void PressOnEnterInPanel(QWidget *panel, QAbstractButton *button);
// Makes Enter in `field` press `button` in place of the panel's one.
void PressOnEnter(QLineEdit *field, QAbstractButton *button);

// Enter or Escape anywhere in `window` presses its only button.
void PressOkOnEnterOrEscape(QWidget *window);

// Enter and the keypad's Enter press a push button that has the keyboard
// focus, as Space does.
void PressOnEnterWhenFocused(QAbstractButton *button);
