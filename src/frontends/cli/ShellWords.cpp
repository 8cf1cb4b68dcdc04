#include "frontends/cli/ShellWords.h"

namespace cli {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

bool EscapedInDoubleQuotes(QChar c) { return c == u'$' || c == u'`' || c == u'"' || c == u'\\'; }

class Splitter {
public:
    explicit Splitter(QStringView line) : line_(line) {}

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
        return result_;
    }

private:
    void Add(QChar c)
    {
        word_ += c;
        inWord_ = true;
    }

    void EndWord()
    {
        if (inWord_)
            result_.words << word_;
        word_.clear();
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
        word_ += line_.mid(at_, close - at_);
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
                word_ += line_[at_++];
            else
                word_ += c;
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
    QString word_;
    bool inWord_ = false;
    ShellWords result_;
};

}  // namespace

ShellWords SplitShellWords(QStringView line) { return Splitter(line).Run(); }

}  // namespace cli
