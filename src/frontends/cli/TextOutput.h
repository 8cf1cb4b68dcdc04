#pragma once

// Texts written to a byte stream in UTF-8. Lines are gathered from their
// parts in a buffer that serves again and again, and handed to the stream
// whole: a line in one write, so that an unbuffered standard error takes it
// in one call, or many lines of a batch at once.

#include <QStringView>
#include <iosfwd>
#include <string>

namespace cli {

// What begins a warning on standard error.
inline constexpr QStringView kWarning = u"предупреждение: ";

class LineWriter {
public:
    explicit LineWriter(std::ostream &stream) : stream_(stream) {}

    LineWriter &operator<<(QStringView text);
    LineWriter &operator<<(long number);

    // Ends the line with '\n'; a buffer grown large is handed on.
    void EndLine();
    // Hands what was gathered to the stream.
    void Write();

private:
    std::ostream &stream_;
    std::string bytes_;
};

void Write(std::ostream &stream, QStringView text);
void WriteLine(std::ostream &stream, QStringView text);

// The output's last flush: `status` when every write got through, else the
// failure reported on `err` and the status of a failed read or write.
int Finished(std::ostream &out, std::ostream &err, int status);

}  // namespace cli
