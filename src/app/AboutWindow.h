#pragma once

// The about window: title, version, date, credit lines, a picture and "OK".

#include <QWidget>

class QLabel;
class QPushButton;

class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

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
    QLabel *Image1;
    QPushButton *BitBtn1;

public slots:
    void BitBtn1Click();
};

extern TForm13 *Form13;
