#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame6 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame6(QWidget *parent = nullptr);
    void ResetForButton3();
};
