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

public slots:
    void Button1Click();

protected:
    // Closing the window by the platform's means acts as its "OK", so the
    // program never runs on with no window visible.
    void closeEvent(QCloseEvent *event) override;
};

extern TForm4 *Form4;

// Hides the main window and shows the error window with `message`.
void ReportError(const QString &message);
