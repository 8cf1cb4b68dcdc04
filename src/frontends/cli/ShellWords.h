#pragma once

// A line of a batch split into words as a POSIX shell splits a command line.

#include <QString>
#include <QStringView>
#include <vector>

namespace cli {

struct ShellWords {
    std::vector<QStringView> words;  // each a part of the line, or of `text` when quotes or escapes were taken out
    QString text;                    // where such words are written; kept from line to line
    QString error;                   // not empty when the line cannot be split
};

// Blanks and tabs separate words. Inside '…' every character stands for
// itself; inside "…" a backslash escapes only $ ` " and \; elsewhere it
// escapes any character. Quoted parts join the word they touch, and '' is
// an empty word. A "#" that begins a word starts a comment to the line's end.
// An unclosed quote, or a backslash that ends the line, is an error.
// The words stay valid as long as the line and the result do.
ShellWords SplitShellWords(QStringView line);

// The same into `into`, whose buffers serve again: a batch splits its lines
// without allocating once they have grown to the longest line.
void SplitShellWords(QStringView line, ShellWords &into);

}  // namespace cli
