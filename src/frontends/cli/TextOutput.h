#pragma once

// Texts written to a byte stream in UTF-8. A line is gathered from its parts
// in a buffer that serves again for the next, and handed to the stream in one
// write, so that an unbuffered standard error takes it in one call.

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

    // Ends the line with '\n' and writes it.
    void EndLine();
    // Writes what was gathered as it stands.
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
