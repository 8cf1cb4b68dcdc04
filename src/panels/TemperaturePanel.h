#pragma once

// The temperature panel: R_t = ((t − 18) · a + 1) · R, the resistance of a
// wire at t °C from its resistance at the standard 18 °C.

#include "widgets/MaterialSelector.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrame3 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame3(QWidget *parent = nullptr);

    QLabel *Label7;
    QLineEdit *Edit2;
    QLabel *Label8;
    QLineEdit *Edit3;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;
    QLabel *Label1;
    QLabel *Label6;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    MaterialSelector Selector;

    // Entry reset: takes over the resistance panel's result and material.
    void ResetForRadioButton2();

public slots:
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
};
