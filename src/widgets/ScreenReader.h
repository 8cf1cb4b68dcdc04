#pragma once

// Whether an assistive technology (a screen reader) listens, and work kept
// for when one starts to: what only a screen reader needs stays off the
// start-up path of every start without one.

#include <functional>

class QObject;

// Whether a screen reader listens: what the platform said when first asked,
// then every change it reports (QAccessible's activation, which a test can
// also switch with QAccessible::setActive).
bool ScreenReaderListens();

// Runs `work` at once while a screen reader listens, else the first time one
// starts to; never once `context` is gone.
void WhenScreenReaderListens(QObject *context, std::function<void()> work);
