/*
 * An empty frame whose entry reset does nothing.
 */
#include "panels/Unit3.h"

TFrame3::TFrame3(QWidget *parent) : QFrame(parent) {}

void TFrame3::ResetForRadioButton2() {}
