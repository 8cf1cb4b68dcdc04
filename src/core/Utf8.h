#pragma once

// UTF-16 to UTF-8, the one encoder of every front-end: the conversion
// error's message quotes a field's text, and the command line writes its
// answers. A lone surrogate becomes "?", as the toolkit writes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Bytes for each UTF-16 unit at most: three below U+10000; a surrogate pair
// of two units takes four.
inline constexpr std::size_t kMaxBytesPerUnit = 3;

// The bytes of one code point below U+10000 (not a surrogate) at `out`;
// returns their end.
inline char *EncodeBelow10000(char32_t code, char *out)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | code >> 6);
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xE0 | code >> 12);
        *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Any text, surrogates included: a pair as the four bytes of its code point,
// a lone surrogate as "?".
inline char *EncodeWithSurrogates(std::u16string_view text, char *out)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            const char32_t code = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
            *out++ = static_cast<char>(0xF0 | code >> 18);
            *out++ = static_cast<char>(0x80 | (code >> 12 & 0x3F));
            *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (unit >= 0xD800 && unit < 0xE000) {
            *out++ = '?';
        } else {
            out = EncodeBelow10000(unit, out);
        }
    }
    return out;
}

// Writes `text` as UTF-8 from `out`, which has room for kMaxBytesPerUnit
// bytes a unit; returns the end of what it wrote. The program's own texts
// (Latin and Cyrillic) stay below the surrogates and take this short loop,
// whose one- and two-byte cases are written out: so the compiler keeps the
// loop about a tenth shorter than through EncodeBelow10000.
inline char *Encode(std::u16string_view text, char *out)
{
    for (const char16_t &unit : text) {
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xC0 | unit >> 6);
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0xD800) {
            out = EncodeBelow10000(unit, out);
        } else {
            return EncodeWithSurrogates(text.substr(static_cast<std::size_t>(&unit - text.data())), out);
        }
    }
    return out;
}

// Appends `text` as UTF-8 to `bytes`.
inline void Append(std::u16string_view text, std::string &bytes)
{
    const std::size_t start = bytes.size();
    bytes.resize(start + kMaxBytesPerUnit * text.size());
    bytes.resize(static_cast<std::size_t>(Encode(text, bytes.data() + start) - bytes.data()));
}

// `text` as UTF-8.
inline std::string FromUtf16(std::u16string_view text)
{
    std::string bytes;
    Append(text, bytes);
    return bytes;
}

}  // namespace utf8
