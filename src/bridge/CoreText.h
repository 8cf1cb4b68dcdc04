#pragma once

// Texts between Qt and the core, which holds them as UTF-16 without Qt.

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

// A view of the string's characters, valid while the string lives unchanged.
inline std::u16string_view Utf16(QStringView text) { return {text.utf16(), static_cast<std::size_t>(text.size())}; }

// A copy of the characters as they are (no byte order mark is looked for).
inline QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

// The same into `target`, in its own storage when that is large enough and not shared.
inline void SetQString(QString &target, std::u16string_view text)
{
    target.setUnicode(reinterpret_cast<const QChar *>(text.data()), static_cast<qsizetype>(text.size()));
}

// Texts of the core as a list (the lines of a working, the warnings).
inline QStringList ToQStringList(const std::vector<std::u16string> &texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::u16string &text : texts)
        list << ToQString(text);
    return list;
}

// An error message as the application's default error box shows it, by the
// core's rule (FullStopFollows).
QString ErrorBoxText(const QString &message);
