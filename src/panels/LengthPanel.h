#pragma once

// The length panel: L = d² · (0.785 · R) / p, or R · S / p by area.

#include "widgets/MaterialSelector.h"

#include <QFrame>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrame5 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame5(QWidget *parent = nullptr);

    QLabel *Label8;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label5;
    QLineEdit *Edit3;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *Button1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label6;
    QLabel *Label7;
    MaterialSelector Selector;

    // Entry reset, run by the mode button "L-длина".
    void ResetForButton2();

public slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
};
