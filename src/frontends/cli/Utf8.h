#pragma once

// UTF-8 read into the program's texts, in a buffer the caller keeps from
// line to line. ASCII and two-byte characters (Cyrillic) are converted in
// place; a text with anything else goes through QString's conversion whole,
// so that an invalid byte becomes U+FFFD as it makes it. Writing is
// LineWriter's (TextOutput.h), through the core's encoder (core/Utf8.h).

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

namespace cli {

// Replaces `text` with the characters of `bytes`.
void DecodeUtf8(std::string_view bytes, QString &text);

}  // namespace cli
