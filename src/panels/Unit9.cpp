/*
 * An empty frame whose two entry resets both do nothing.
 */
#include "panels/Unit9.h"

TFrame9::TFrame9(QWidget *parent) : QFrame(parent) {}

void TFrame9::ResetForButton5() {}

void TFrame9::ResetForRadioButton5() {}
