#pragma once

class QString;
class QWidget;

// Gives each input field and list of `window` the caption label above it as
// its accessible name; the name follows later changes of the caption's text.
// The caption is the nearest label of the same parent that ends just above the
// field and overlaps it horizontally; a label stacked directly over that one
// is the caption's first line, and the lines under it become the description.
// A list without a caption inside a group box (a material list) takes the
// box's title; the text box of an editable list takes the list's name.
void NameFieldsByCaptions(QWidget *window);

// The first line of a field's caption, as above; the box's title for a list
// without one inside a group box; empty for a field without either.
QString CaptionOf(const QWidget *field);

// The same once a screen reader listens: at once while one does, else when
// one starts to (only a screen reader asks for the names, and a start without
// one skips the work).
void NameFieldsWhenScreenReaderListens(QWidget *window);
