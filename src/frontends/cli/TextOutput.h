#pragma once

// Texts written to a byte stream in UTF-8. Lines are gathered from their
// parts in a buffer that serves again and again, and handed to the stream
// whole: a line in one write, so that an unbuffered standard error takes it
// in one call, or many lines of a batch at once.

#include "core/Utf8.h"

#include <QStringView>
#include <cstddef>
#include <iterator>
#include <iosfwd>
#include <string>

namespace cli {

// What begins a warning on standard error.
inline constexpr QStringView kWarning = u"предупреждение: ";

class LineWriter {
public:
    explicit LineWriter(std::ostream &stream) : stream_(stream) {}

    LineWriter &operator<<(QStringView text)
    {
        char *const start = Room(utf8::kMaxBytesPerUnit * static_cast<std::size_t>(text.size()));
        used_ += static_cast<std::size_t>(utf8::Encode({text.utf16(), static_cast<std::size_t>(text.size())}, start) - start);
        return *this;
    }
    LineWriter &operator<<(long number);
    // The texts `text(item)` of `items`, `separator` (below U+0080) between
    // each two, encoded in one go.
    template <class Items, class Text>
    LineWriter &Joined(const Items &items, char separator, Text text)
    {
        std::size_t most = std::size(items);
        for (const auto &item : items)
            most += utf8::kMaxBytesPerUnit * text(item).size();
        char *const start = Room(most);
        char *out = start;
        for (const auto &item : items) {
            if (&item != &*std::begin(items))
                *out++ = separator;
            out = utf8::Encode(text(item), out);
        }
        used_ += static_cast<std::size_t>(out - start);
        return *this;
    }

    // Ends the line with '\n'; a buffer grown large is handed on.
    void EndLine();
    // Hands what was gathered to the stream.
    void Write();

private:
    // Room for `count` more bytes after those gathered. The buffer keeps its
    // size and the count of the bytes in use, so that a text is encoded
    // straight into it, with no resizing for each part.
    char *Room(std::size_t count)
    {
        if (bytes_.size() - used_ < count)
            Grow(count);
        return bytes_.data() + used_;
    }
    void Grow(std::size_t count);

    std::ostream &stream_;
    std::string bytes_;    // grown, never shrunk: its first used_ bytes are the text
    std::size_t used_ = 0;
};

void Write(std::ostream &stream, QStringView text);
void WriteLine(std::ostream &stream, QStringView text);

// The output's last flush: `status` when every write got through, else the
// failure reported on `err` and the status of a failed read or write.
int Finished(std::ostream &out, std::ostream &err, int status);

}  // namespace cli
