#pragma once

// The fusing current of a thin wire: I = (d − 0.005) / k.

#include "widgets/MaterialSelector.h"

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrame8 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame8(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QLabel *Label1;
    QPushButton *BitBtn1;
    QLabel *Label3;
    QLabel *Label4;
    QComboBox *ComboBox1;
    QLabel *Label2;
    QLabel *Label5;
    QLabel *Label6;
    QLineEdit *Edit2;
    QLabel *Label7;
    QPushButton *Button1;
    MaterialSelector Selector;

    // Entry reset for the variant radio button of the fusing current.
    void ResetForRadioButton4();

public slots:
    void ComboBox1Change();
    void Button1Click();
    void BitBtn1Click();
};
