/*
 * Gathers encoded text in a growing buffer and passes it to the stream in blocks. LineWriter has
 * no destructor that writes, so whoever fills one must end with Write(), as both free functions
 * do.
 */
#include "frontends/cli/TextOutput.h"

#include "frontends/cli/Cli.h"

#include <algorithm>
#include <ostream>

namespace cli {

// At least doubles: with 100 bytes, 90 used and 150 wanted, max(200, 240) gives 240.
void LineWriter::Grow(std::size_t count) { bytes_.resize(std::max(2 * bytes_.size(), used_ + count)); }

LineWriter &LineWriter::operator<<(long number)
{
    const std::string digits = std::to_string(number);
    used_ += digits.copy(Room(digits.size()), digits.size());
    return *this;
}

void LineWriter::EndLine()
{
    constexpr std::size_t kLargeBuffer = 8192;
    *Room(1) = '\n';
    if (++used_ >= kLargeBuffer)
        Write();
}

void LineWriter::Write()
{
    stream_.write(bytes_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}

void Write(std::ostream &stream, QStringView text)
{
    LineWriter writer(stream);
    writer << text;
    writer.Write();
}

void WriteLine(std::ostream &stream, QStringView text)
{
    LineWriter writer(stream);
    writer << text;
    writer.EndLine();
    writer.Write();
}

int Finished(std::ostream &out, std::ostream &err, int status)
{
    // Buffered output may fail only here, so the flush precedes the test.
    out.flush();
    if (out)
        return status;
    WriteLine(err, u"veltarin-calc: ошибка записи в стандартный вывод");
    return kInputOutputError;
}

}  // namespace cli
