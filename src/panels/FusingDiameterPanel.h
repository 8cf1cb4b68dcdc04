#pragma once

// The diameter of a wire that fuses at a given current: d = k · I + 0.005.

#include "widgets/MaterialSelector.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrame10 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame10(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Edit2;
    QPushButton *Button1;
    QPushButton *BitBtn1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    MaterialSelector Selector;

    // Entry reset for the variant radio button of the diameter from fusing current.
    void ResetForRadioButton6();

public slots:
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
};
