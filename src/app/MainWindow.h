#pragma once

// The main window: six mode buttons, six group boxes with their variant radio
// buttons, the ten stacked panels, the credit lines and "О программе".

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFrame2;
class TFrame3;
class TFrame5;
class TFrame6;
class TFrame7;
class TFrame8;
class TFrame9;
class TFrame10;
class TFrame11;
class TFrame12;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    QLabel *Label4;
    QLabel *Label5;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QGroupBox *GroupBox1;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton2;
    QLabel *Label1;
    TFrame2 *Frame21;
    TFrame3 *Frame31;
    TFrame5 *Frame51;
    QGroupBox *GroupBox2;
    QLabel *Label2;
    TFrame6 *Frame61;
    QGroupBox *GroupBox3;
    QLabel *Label3;
    TFrame7 *Frame71;
    QGroupBox *GroupBox4;
    QRadioButton *RadioButton3;
    QRadioButton *RadioButton4;
    TFrame8 *Frame81;
    QGroupBox *GroupBox5;
    QRadioButton *RadioButton5;
    QRadioButton *RadioButton6;
    QPushButton *Button6;
    TFrame9 *Frame91;
    TFrame10 *Frame101;
    TFrame11 *Frame111;
    TFrame12 *Frame121;
    QGroupBox *GroupBox6;
    QRadioButton *RadioButton7;
    QRadioButton *RadioButton8;
    QPushButton *BitBtn1;

    std::array<QPushButton *, 6> ModeButtons() const;
    std::array<QGroupBox *, 6> GroupBoxes() const;
    std::array<QWidget *, 10> Panels() const;

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void BitBtn1Click();

private:
    void CreateControls();
    void ConnectHandlers();
    // The steps of the mode handlers.
    void EnableModeButtonsBut(QPushButton *current) const;
    void ShowOnlyGroupBox(QGroupBox *shown) const;
    void ShowOnlyPanel(QWidget *shown) const;
    // After a mode or variant button: a screen reader speaks the panel now
    // shown; a mode button puts the focus into the mode's first input control
    // (the first field of its panel, or the first table's radio button).
    QWidget *ShownPanel() const;
    void AnnounceShownPanel();
    QWidget *FirstInputControl() const;
};

// The three windows live for the whole run, one object each. Handlers reach
// controls through them (Form1, Form4, Form13) as the windows are designed:
// a panel's handlers reach their own panel through Form1, the one arrow from
// the panels up to the main window.
extern TForm1 *Form1;
