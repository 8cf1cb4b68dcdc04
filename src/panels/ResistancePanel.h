#pragma once

// The resistance panel: R = 1.27 · p · L / d², or p · L / S by area.

#include "widgets/MaterialSelector.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrame2 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame2(QWidget *parent = nullptr);

    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QPushButton *BitBtn1;
    MaterialSelector Selector;

    // Entry resets, named after the control through which the panel is entered.
    void ResetForButton1();
    void ResetForRadioButton1();

public slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
};
