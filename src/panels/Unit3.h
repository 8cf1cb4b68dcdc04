#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame3 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame3(QWidget *parent = nullptr);
    void ResetForRadioButton2();
};
