#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame8 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame8(QWidget *parent = nullptr);
    void ResetForRadioButton4();
};
