#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame9 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame9(QWidget *parent = nullptr);
    void ResetForButton5();
    void ResetForRadioButton5();
};
