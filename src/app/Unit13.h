/*
 * Declares the window class and the global pointer to its instance.
 */
#pragma once

// The about window.

#include <QWidget>

class TForm13 : public QWidget {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);
};

extern TForm13 *Form13;
