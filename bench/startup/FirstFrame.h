#pragma once

class QWidget;

// Once `window` has been painted for the first time, and the rest of that
// paint cycle (its children, the flush to the screen) is done, writes
// "first-frame <ns>" to standard output, <ns> being CLOCK_MONOTONIC in
// nanoseconds, and ends the event loop. The launcher that started the process
// holds the other end of the interval.
void ReportFirstFrame(QWidget *window);
