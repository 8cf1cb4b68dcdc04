/*
 * Hands the parent to QFrame, which adds nothing of its own.
 */
#include "tables/Unit11.h"

TFrame11::TFrame11(QWidget *parent) : QFrame(parent) {}
