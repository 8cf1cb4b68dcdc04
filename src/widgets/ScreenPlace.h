#pragma once

// Where a window opens, at its designed size: at its designed place when it fits
// there whole, otherwise moved the least distance that brings it whole onto
// the available area of its screen (a small screen, or a large scale).

#include <QPoint>
#include <QRect>

class QWidget;

// The top-left corner for `designed` within `available`; a window larger than
// the area along one direction starts at the area's start in that direction.
QPoint PlaceWithin(const QRect &designed, const QRect &available);
// Moves the window to its designed top-left corner, or the nearest place where
// it lies whole on its screen's available area.
void MoveOntoScreen(QWidget *window, QPoint designed);
