// ParseNumber on arbitrary input, bit for bit against the exact model, the
// model itself cross-checked with the C library's strtold; long inputs built
// by repeating the middle of the input must be read in linear time.
//
// Input: a control byte, then the text. Control bit 0: the point as separator
// (else the comma); bit 1: the text is UTF-16LE (else one character a byte);
// control 0xF0 to 0xF3: also read the text with its middle repeated, and time
// it.

#include "Finding.h"

#include "core/NumberText.h"
#include "support/ExactReference.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using fuzz::Describe;

std::u16string Decode(const std::uint8_t *data, std::size_t size, bool wide)
{
    std::u16string text;
    if (wide) {
        for (std::size_t k = 0; k + 1 < size; k += 2)
            text.push_back(static_cast<char16_t>(data[k] | data[k + 1] << 8));
    } else {
        text.assign(data, data + size);
    }
    return text;
}

// A text the number syntax accepts, in the C notation strtold reads.
std::string CNotation(std::u16string_view text, char16_t separator)
{
    std::string c;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        c.push_back(static_cast<char>(text[i++]));
    c.push_back('0');  // so that "," and ",5" have a digit before the point
    for (; i < text.size() && text[i] != u'E' && text[i] != u'e'; ++i)
        c.push_back(text[i] == separator ? '.' : static_cast<char>(text[i]));
    c.push_back('e');
    if (i < text.size())
        ++i;
    const std::size_t exponentStart = c.size();
    for (; i < text.size(); ++i)
        c.push_back(static_cast<char>(text[i]));
    if (c.size() == exponentStart || c.back() == '+' || c.back() == '-')
        c.push_back('0');  // "2E" and "2E+" are 2
    return c;
}

void Check(std::u16string_view text, char16_t separator)
{
    const std::u16string_view trimmed = numbertext::TrimControls(text);
    if (trimmed != exact::Trim(text))
        fuzz::Finding("TrimControls of \"" + fuzz::Printable(text) + "\" gives \"" + fuzz::Printable(trimmed) + "\"");
    const auto got = numbertext::ParseNumber(trimmed, separator);
    const auto want = exact::Read(trimmed, separator);
    if (got.has_value() != want.has_value() || (got && got->Encoding() != want->Encoding()))
        fuzz::Finding("\"" + fuzz::Printable(trimmed) + "\": read " + Describe(got) + ", the model gives " + Describe(want));
    if (want) {
        const std::string c = CNotation(trimmed, separator);
        const long double library = std::strtold(c.c_str(), nullptr);
        if (X87Backend::ToEncoding(library) != want->Encoding())
            fuzz::Finding("\"" + fuzz::Printable(trimmed) + "\": the model gives " + Describe(want) + ", strtold(\"" + c.substr(0, 200)
                          + "\") gives " + fuzz::Describe(library));
    }
}

// The text with its middle third repeated to over 100,000 characters.
void CheckLinearTime(std::u16string_view text, char16_t separator)
{
    const std::size_t third = text.size() / 3;
    const std::u16string_view body = text.substr(third, text.size() - 2 * third);
    if (body.empty())
        return;
    std::u16string amplified(text.substr(0, third));
    while (amplified.size() < (std::size_t{1} << 17))
        amplified += body;
    amplified += text.substr(text.size() - third);

    const auto start = std::chrono::steady_clock::now();
    const auto value = numbertext::ParseNumber(numbertext::TrimControls(amplified), separator);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Generous for sanitizers and a busy machine; anything worse than linear
    // on this many characters takes far longer.
    const auto limit = std::chrono::milliseconds(500) + std::chrono::microseconds(1) * amplified.size();
    if (elapsed > limit)
        fuzz::Finding("reading " + std::to_string(amplified.size()) + " characters took "
                      + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) + " ms");
    (void)value;
    Check(amplified, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t control = data[0];
    const char16_t separator = (control & 1) != 0 ? u'.' : u',';
    const std::u16string text = Decode(data + 1, size - 1, (control & 2) != 0);
    Check(text, separator);
    if ((control & 0xFC) == 0xF0)
        CheckLinearTime(text, separator);
    return 0;
}
