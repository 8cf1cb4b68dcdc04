#pragma once

// The diameter and area converter: S = d² · 0.785, or d = √(1.27 · S).

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrame6 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame6(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLineEdit *Edit1;
    QPushButton *BitBtn1;

    // Entry reset for the mode button "S-площадь"; it also puts the keyboard
    // focus into the field, ready for typing.
    void ResetForButton3();

public slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn1Click();
};
