/*
 * Computes a window's top-left corner one axis at a time, so a shift along x never affects y.
 */
#include "widgets/ScreenPlace.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    // In an area from 0 to 1000, length 300 at 900 moves to 700; length 1200 gives -200, which the
    // outer max lifts to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint PlaceWithin(const QRect &designed, const QRect &available)
{
    return {PlaceAlong(designed.x(), designed.width(), available.x(), available.width()),
            PlaceAlong(designed.y(), designed.height(), available.y(), available.height())};
}

void MoveOntoScreen(QWidget *window, QPoint designed)
{
    const QScreen *screen = window->screen();
    window->move(screen ? PlaceWithin({designed, window->size()}, screen->availableGeometry()) : designed);
}
