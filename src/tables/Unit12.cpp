/*
 * Passes the parent on to QFrame and creates no controls.
 */
#include "tables/Unit12.h"

TFrame12::TFrame12(QWidget *parent) : QFrame(parent) {}
