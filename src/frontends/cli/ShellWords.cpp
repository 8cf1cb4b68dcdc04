#include "frontends/cli/ShellWords.h"

#include <algorithm>

namespace cli {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Stands for itself wherever it is in a word ("#" only starts a comment
// before a word). Letters come after the backslash, the last special character.
bool IsPlain(QChar c) { return c > u'\\' || (!IsBlank(c) && c != u'\'' && c != u'"' && c != u'\\'); }

bool EscapedInDoubleQuotes(QChar c) { return c == u'$' || c == u'`' || c == u'"' || c == u'\\'; }

// A word of plain characters is a view into the line. A word with quotes or
// escapes is written without them into the result's text, as long as the
// line, which no word outgrows: its views stay valid while later words are
// written and when the result moves.
class Splitter {
public:
    Splitter(QStringView line, ShellWords &into) : line_(line), into_(into)
    {
        into_.words.clear();
        into_.error.clear();
        into_.text.resize(line.size());
        out_ = into_.text.data();
    }

    void Run()
    {
        for (SkipBlanks(); at_ < line_.size() && line_[at_] != u'#'; SkipBlanks())
            if (!Word())
                return;
    }

private:
    void SkipBlanks()
    {
        while (at_ < line_.size() && IsBlank(line_[at_]))
            ++at_;
    }

    bool AtWordEnd() const { return at_ == line_.size() || IsBlank(line_[at_]); }

    // Reads the word that starts at at_; false when the line cannot be split.
    bool Word()
    {
        const qsizetype start = at_;
        while (at_ < line_.size() && IsPlain(line_[at_]))
            ++at_;
        if (AtWordEnd()) {
            into_.words.push_back(line_.sliced(start, at_ - start));
            return true;
        }
        QChar *const wordStart = out_;
        out_ = std::copy(line_.begin() + start, line_.begin() + at_, out_);
        while (!AtWordEnd()) {
            const QChar c = line_[at_++];
            const bool read = c == u'\'' ? SingleQuoted() : c == u'"' ? DoubleQuoted() : c == u'\\' ? Escaped() : Add(c);
            if (!read)
                return false;
        }
        into_.words.emplace_back(wordStart, out_);
        return true;
    }

    bool Add(QChar c)
    {
        *out_++ = c;
        return true;
    }

    bool Fail(const char16_t *message)
    {
        into_.error = QString::fromUtf16(message);
        return false;
    }

    bool SingleQuoted()
    {
        const qsizetype close = line_.indexOf(u'\'', at_);
        if (close < 0)
            return Fail(u"не закрыта кавычка '");
        out_ = std::copy(line_.begin() + at_, line_.begin() + close, out_);
        at_ = close + 1;
        return true;
    }

    bool DoubleQuoted()
    {
        while (at_ < line_.size()) {
            const QChar c = line_[at_++];
            if (c == u'"')
                return true;
            if (c == u'\\' && at_ < line_.size() && EscapedInDoubleQuotes(line_[at_]))
                Add(line_[at_++]);
            else
                Add(c);
        }
        return Fail(u"не закрыта кавычка \"");
    }

    bool Escaped()
    {
        if (at_ == line_.size())
            return Fail(u"строка кончается обратной косой чертой");
        return Add(line_[at_++]);
    }

    QStringView line_;
    ShellWords &into_;
    qsizetype at_ = 0;
    QChar *out_ = nullptr;  // where the next character of a rewritten word goes
};

}  // namespace

void SplitShellWords(QStringView line, ShellWords &into) { Splitter(line, into).Run(); }

ShellWords SplitShellWords(QStringView line)
{
    ShellWords split;
    SplitShellWords(line, split);
    return split;
}

}  // namespace cli
