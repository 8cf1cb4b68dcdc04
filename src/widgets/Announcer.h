#pragma once

// Has a screen reader speak what appears without the focus on it: a result,
// a coefficient, a panel's name, a window's message.
//
// This stands in for the toolkit's announcement event, which Qt 6.4 lacks and
// later Qt versions have (QAccessibleAnnouncementEvent, from Qt 6.8). Qt 6.4
// forwards neither alerts nor announcements to the desktop's accessibility
// bus, but a screen reader speaks an object of the notification role when it
// appears: each window holds a few such objects that draw nothing and take no
// input, and each announcement names the next one after the text and shows it
// anew. Once the program builds on a Qt that has the event, Announce's body
// becomes
//     QAccessibleAnnouncementEvent event(inWindow, text);
//     QAccessible::updateAccessibility(&event);
// and the notice objects, their role and their factory in Announcer.cpp go;
// the interface below stays as it is.

#include <QString>

class QLabel;
class QWidget;

// Has a screen reader speak `text` at once, while one listens.
void Announce(QWidget *inWindow, const QString &text);

// A value label as a screen reader should hear it: with the label just left
// of it on its line as prefix and the one just right of it as unit, as the
// window shows them ("P= 0,0175", "0,889 Ом").
QString SpokenValue(const QLabel *value);
// Announces a value label's spoken text.
void AnnounceValue(QLabel *value);
// The texts of the visible labels of `window`, in reading order: by lines
// from the top, each line from the left.
QString WindowText(const QWidget *window);
