#include "frontends/cli/Batch.h"

#include "frontends/cli/Arguments.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/Cli.h"
#include "frontends/cli/ShellWords.h"
#include "frontends/cli/TextOutput.h"
#include "frontends/cli/Utf8.h"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

namespace cli {
namespace {

// The lines of a stream as text, each in the buffers of the one before.
class LineReader {
public:
    explicit LineReader(std::istream &in) : in_(in) {}

    bool Next()
    {
        if (!std::getline(in_, bytes_))
            return false;
        if (!bytes_.empty() && bytes_.back() == '\r')
            bytes_.pop_back();
        DecodeUtf8(bytes_, text_);  // an invalid byte becomes U+FFFD
        return true;
    }

    QStringView Line() const { return text_; }
    bool HasBuffered() const { return in_.rdbuf()->in_avail() > 0; }

private:
    std::istream &in_;
    std::string bytes_;
    QString text_;
};

// Answers one line after another; its buffers serve every line.
class Answerer {
public:
    Answerer(std::ostream &out, std::ostream &err, char16_t separator) : out_(out), err_(err), separator_(separator) {}

    // Hands the answers and warnings gathered to their streams.
    void Write()
    {
        err_.Write();
        out_.Write();
    }

    // Writes the answer to line `number`; whether it computed.
    bool Answer(QStringView line, long number)
    {
        SplitShellWords(line, words_);
        if (!words_.error.isEmpty())
            return Failed(words_.error);
        if (words_.words.empty()) {
            out_.EndLine();
            return true;
        }
        ReadBatchLine(words_.words, invocation_);
        if (!invocation_.usageError.isEmpty())
            return Failed(invocation_.usageError);
        ComputeBatchLine(invocation_.request, invocation_.separator.value_or(separator_), result_);
        for (const QString &warning : std::as_const(result_.warnings))
            (err_ << kWarning << u"строка " << number << u": " << warning).EndLine();
        if (!result_.computed)
            return Failed(result_.error);
        out_.Joined(result_.fields, '\t', [](const Field &field) { return field.value.View(); });
        out_.EndLine();
        return true;
    }

private:
    bool Failed(QStringView message)
    {
        (out_ << u"ошибка: " << message).EndLine();
        return false;
    }

    LineWriter out_;
    LineWriter err_;
    char16_t separator_;
    ShellWords words_;
    Invocation invocation_;
    Result result_;
};

}  // namespace

// Standard input is untied from the output, so reading does not flush it;
// the warnings and the output are flushed whenever the input has nothing
// more buffered, so a program that feeds lines one at a time gets each
// answer before it sends the next. Standard error is buffered meanwhile, so
// that a warning costs no write of its own.
int RunBatch(std::istream &in, std::ostream &out, std::ostream &err, char16_t separator)
{
    in.tie(nullptr);
    err.unsetf(std::ios::unitbuf);
    LineReader lines(in);
    Answerer answerer(out, err, separator);
    bool allComputed = true;
    for (long number = 1; out; ++number) {
        if (!lines.HasBuffered()) {
            answerer.Write();
            err.flush();
            out.flush();
        }
        if (!lines.Next())
            break;
        allComputed = answerer.Answer(lines.Line(), number) && allComputed;
    }
    answerer.Write();
    err.setf(std::ios::unitbuf);
    err.flush();
    if (in.bad()) {
        WriteLine(err, u"veltarin-calc: ошибка чтения стандартного ввода");
        out.flush();
        return kInputOutputError;
    }
    return Finished(out, err, allComputed ? kComputed : kFailed);
}

}  // namespace cli
