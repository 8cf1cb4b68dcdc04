#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame10 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame10(QWidget *parent = nullptr);
    void ResetForRadioButton6();
};
