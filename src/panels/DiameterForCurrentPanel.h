#pragma once

// The diameter for a current at a given density: d = √((1.27 · I) / j).

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrame9 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame9(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *BitBtn1;
    QLabel *Label3;
    QLabel *Label4;

    // Entry resets, named after the control through which the panel is entered.
    void ResetForButton5();
    void ResetForRadioButton5();

public slots:
    void BitBtn1Click();

private:
    // Both entry resets take the same steps.
    static void EmptyEntries();
};
