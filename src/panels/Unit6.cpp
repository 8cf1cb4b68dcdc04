/*
 * An empty frame whose entry reset does nothing.
 */
#include "panels/Unit6.h"

TFrame6::TFrame6(QWidget *parent) : QFrame(parent) {}

void TFrame6::ResetForButton3() {}
