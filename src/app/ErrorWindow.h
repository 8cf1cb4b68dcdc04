#pragma once

// The error window and ReportError, the one way a calculation shows an error.

#include <QWidget>

class QLabel;
class QPushButton;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button1;

    // Puts `message` into the window, whole.
    void ShowMessage(const QString &message);

public slots:
    void Button1Click();
};

extern TForm4 *Form4;

// Hides the main window and shows the error window with `message`; its "OK"
// brings the main window back.
void ReportError(const QString &message);
// The same from another window of the program (the design window), which
// the error window's "OK" brings back, with the focus in `field` (the one the
// message is about), its text selected, where one is given.
void ReportErrorFrom(QWidget *window, const QString &message, QWidget *field = nullptr);
