/*
 * An empty frame whose entry reset does nothing.
 */
#include "panels/Unit10.h"

TFrame10::TFrame10(QWidget *parent) : QFrame(parent) {}

void TFrame10::ResetForRadioButton6() {}
