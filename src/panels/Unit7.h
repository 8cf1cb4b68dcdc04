#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame7 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame7(QWidget *parent = nullptr);
    void ResetForButton4();
    void ResetForRadioButton3();
};
