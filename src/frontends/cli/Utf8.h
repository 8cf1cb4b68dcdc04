#pragma once

// UTF-8 to and from the program's texts, in buffers the caller keeps from
// line to line. ASCII and two-byte characters (Cyrillic) are converted in
// place; a text with anything else goes through QString's conversions whole,
// so that an invalid byte becomes U+FFFD and a lone surrogate "?" as they make them.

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
