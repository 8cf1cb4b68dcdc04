/*
 * An empty frame whose entry reset does nothing.
 */
#include "panels/Unit5.h"

TFrame5::TFrame5(QWidget *parent) : QFrame(parent) {}

void TFrame5::ResetForButton2() {}
