#pragma once

#include <QString>

class QWidget;

// Gives each input field and list of `window` the caption label above it as
// its accessible name; the name follows later changes of the caption's text.
// The caption is the nearest label of the same parent that ends just above the
// field and overlaps it horizontally; a label stacked directly over that one
// is the caption's first line, and the lines under it become the description.
// A list without a caption inside a group box (a material list) takes the
// box's title; the text box of an editable list takes the list's name.
void NameFieldsByCaptions(QWidget *window);

// The same once a screen reader listens: at once while one does, else when
// one starts to (only a screen reader asks for the names, and a start without
// one skips the work).
void NameFieldsWhenScreenReaderListens(QWidget *window);

// The caption a field is named by, as above: its caption's first line, or the
// title of the group box it stands in without one; empty where it has neither.
QString FieldCaption(const QWidget *field);
// The lines under a field's caption (its notes), joined by a blank.
QString FieldNotes(const QWidget *field);
