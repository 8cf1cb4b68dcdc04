#pragma once

class QLabel;

// Lets the user select a result with the mouse and copy it with Ctrl+C or the
// context menu "Копировать" (the whole result when nothing is selected). The
// label takes the focus only by a click, never by Tab.
void MakeCopyable(QLabel *label);
