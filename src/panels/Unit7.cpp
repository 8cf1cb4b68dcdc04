/*
 * An empty frame whose two entry resets both do nothing.
 */
#include "panels/Unit7.h"

TFrame7::TFrame7(QWidget *parent) : QFrame(parent) {}

void TFrame7::ResetForButton4() {}

void TFrame7::ResetForRadioButton3() {}
