#include "frontends/cli/Utf8.h"

#include "core/Utf8.h"

#include <QByteArray>
#include <algorithm>

namespace cli {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Whether a two-byte lead stands for a character (0xC0 and 0xC1 would be overlong).
bool IsTwoByteLead(unsigned char byte) { return byte >= 0xC2 && byte <= 0xDF; }

// The characters of one- and two-byte sequences from `in` to `end` into
// `out`; nullptr at the first byte of any other.
QChar *DecodeShortSequences(const unsigned char *in, const unsigned char *end, QChar *out)
{
    while (in != end) {
        const unsigned char *const ascii = std::find_if(in, end, [](unsigned char byte) { return byte >= 0x80; });
        out = std::transform(in, ascii, out, [](unsigned char byte) { return QChar(byte); });
        in = ascii;
        if (in == end)
            break;
        if (!IsTwoByteLead(in[0]) || end - in < 2 || !IsContinuation(in[1]))
            return nullptr;
        *out++ = QChar(static_cast<char16_t>((in[0] & 0x1F) << 6 | (in[1] & 0x3F)));
        in += 2;
    }
    return out;
}

}  // namespace

void DecodeUtf8(std::string_view bytes, QString &text)
{
    text.resize(static_cast<qsizetype>(bytes.size()));  // UTF-16 needs no more units than UTF-8 has bytes
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    if (const QChar *end = DecodeShortSequences(in, in + bytes.size(), text.data()))
        text.truncate(end - text.constData());
    else
        text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace cli
