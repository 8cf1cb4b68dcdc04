#include "frontends/cli/TextOutput.h"

#include "frontends/cli/Cli.h"
#include "frontends/cli/Utf8.h"

#include <ostream>

namespace cli {

LineWriter &LineWriter::operator<<(QStringView text)
{
    AppendUtf8(text, bytes_);
    return *this;
}

LineWriter &LineWriter::operator<<(long number)
{
    bytes_ += std::to_string(number);
    return *this;
}

void LineWriter::EndLine()
{
    constexpr std::size_t kLargeBuffer = 8192;
    bytes_ += '\n';
    if (bytes_.size() >= kLargeBuffer)
        Write();
}

void LineWriter::Write()
{
    stream_.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    bytes_.clear();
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
    out.flush();
    if (out)
        return status;
    WriteLine(err, u"veltarin-calc: ошибка записи в стандартный вывод");
    return kInputOutputError;
}

}  // namespace cli
