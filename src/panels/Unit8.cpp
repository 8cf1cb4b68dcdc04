/*
 * An empty frame whose entry reset does nothing.
 */
#include "panels/Unit8.h"

TFrame8::TFrame8(QWidget *parent) : QFrame(parent) {}

void TFrame8::ResetForRadioButton4() {}
