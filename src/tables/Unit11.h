#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame11 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame11(QWidget *parent = nullptr);
};
