#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame5 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame5(QWidget *parent = nullptr);
    void ResetForButton2();
};
