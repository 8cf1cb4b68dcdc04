#pragma once

// The heating-element table: for each current from 1 A to 7 A, the diameter
// of nichrome wire at 700 °C and its cross-section area.

#include <QFrame>

class QGroupBox;
class QLabel;

class TFrame11 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame11(QWidget *parent = nullptr);

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label13;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label16;
    QLabel *Label17;
    QLabel *Label18;
    QLabel *Label19;
    QLabel *Label20;
    QLabel *Label21;
    QLabel *Label22;
    QLabel *Label23;
    QLabel *Label24;
    QLabel *Label25;
    QLabel *Label26;
};
