#include "core/FieldText.h"

#include "core/NumberText.h"

namespace {

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

void AppendUtf8(char32_t code, std::string &out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[continuations] | (code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6)
        out += static_cast<char>(0x80 | ((code >> shift) & 0x3F));
}

// UTF-16 as UTF-8 for the conversion error's message, which quotes the text;
// a lone surrogate becomes "?", as the toolkit writes it.
std::string Utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00), out);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            out += '?';
        } else {
            AppendUtf8(unit, out);
        }
    }
    return out;
}

}  // namespace

Extended ReadNumberText(std::u16string_view text, char16_t separator)
{
    const std::u16string_view trimmed = numbertext::TrimControls(text);
    if (const auto value = numbertext::ParseNumber(trimmed, separator))
        return *value;
    throw EConvertError(Utf8(trimmed));
}

ResultText FormatResultText(Extended value, char16_t separator)
{
    if (!value.IsFinite())
        throw EInvalidOp();
    return {value, separator};
}
