#pragma once

#include <QFrame>

// Placeholder until the panel is built.
class TFrame12 : public QFrame {
    Q_OBJECT
public:
    explicit TFrame12(QWidget *parent = nullptr);
};
