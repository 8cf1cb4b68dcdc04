#pragma once

// The current at a given current density: I = d² · (0.785 · j), or j · S by area.

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TFrame7 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame7(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QPushButton *BitBtn1;

    // Entry resets, named after the control through which the panel is entered.
    void ResetForButton4();
    void ResetForRadioButton3();

public slots:
    void RadioButton1Click();
    void RadioButton2Click();
    void BitBtn1Click();

private:
    // The steps both entry resets share; they differ only in the field caption.
    static void ResetWithCaption(const QString &diameterCaption);
};
