#pragma once

// UTF-8 to and from the program's texts, in buffers the caller keeps from
// line to line. Reading converts ASCII and two-byte characters (Cyrillic) in
// place; a text with anything else goes through QString's conversion whole,
// so that an invalid byte becomes U+FFFD as it makes it. Writing is the core's
// encoder (core/Utf8.h).

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace cli {

// Replaces `text` with the characters of `bytes`.
void DecodeUtf8(std::string_view bytes, QString &text);

// Appends `text` to `bytes`.
void AppendUtf8(QStringView text, std::string &bytes);

}  // namespace cli
