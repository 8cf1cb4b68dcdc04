#include "frontends/cli/ShellWords.h"

namespace cli {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool EscapedInDoubleQuotes(QChar c) { return c == u'$' || c == u'`' || c == u'"' || c == u'\\'; }

// Writes the words one after another into a text as long as the line, which
// no word outgrows: nothing is allocated per character or per word, and the
// words' views stay valid when the result moves.
class Splitter {
public:
    explicit Splitter(QStringView line) : line_(line)
    {
        result_.text.resize(line.size());
        result_.words.reserve(static_cast<std::size_t>(line.size() / 2 + 1));  // words and blanks alternate
        out_ = result_.text.data();
        wordStart_ = out_;
    }

    ShellWords Run()
    {
        while (at_ < line_.size() && result_.error.isEmpty()) {
            const QChar c = line_[at_++];
            if (IsBlank(c))
                EndWord();
            else if (c == u'#' && !inWord_)
                at_ = line_.size();
            else if (c == u'\'')
                SingleQuoted();
            else if (c == u'"')
                DoubleQuoted();
            else if (c == u'\\')
                Escaped();
            else
                Add(c);
        }
        EndWord();
        result_.text.truncate(out_ - result_.text.constData());
        return std::move(result_);
    }

private:
    void Add(QChar c)
    {
        *out_++ = c;
        inWord_ = true;
    }

    void EndWord()
    {
        if (inWord_)
            result_.words.emplace_back(wordStart_, out_);
        wordStart_ = out_;
        inWord_ = false;
    }

    void SingleQuoted()
    {
        inWord_ = true;
        const qsizetype close = line_.indexOf(u'\'', at_);
        if (close < 0) {
            result_.error = QStringLiteral("не закрыта кавычка '");
            return;
        }
        while (at_ < close)
            *out_++ = line_[at_++];
        at_ = close + 1;
    }

    void DoubleQuoted()
    {
        inWord_ = true;
        while (at_ < line_.size()) {
            const QChar c = line_[at_++];
            if (c == u'"')
                return;
            if (c == u'\\' && at_ < line_.size() && EscapedInDoubleQuotes(line_[at_]))
                *out_++ = line_[at_++];
            else
                *out_++ = c;
        }
        result_.error = QStringLiteral("не закрыта кавычка \"");
    }

    void Escaped()
    {
        if (at_ >= line_.size()) {
            result_.error = QStringLiteral("строка кончается обратной косой чертой");
            return;
        }
        Add(line_[at_++]);
    }

    QStringView line_;
    qsizetype at_ = 0;
    ShellWords result_;
    QChar *out_ = nullptr;        // where the next character of a word goes
    QChar *wordStart_ = nullptr;  // where the word being read began
    bool inWord_ = false;
};

}  // namespace

ShellWords SplitShellWords(QStringView line) { return Splitter(line).Run(); }

}  // namespace cli
