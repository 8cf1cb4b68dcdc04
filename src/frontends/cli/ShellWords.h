#pragma once

// A line of a batch split into words as a POSIX shell splits a command line.

#include <QString>
#include <QStringView>
#include <vector>

namespace cli {

struct ShellWords {
    QString text;                    // the words' characters, quotes and escapes taken out
    std::vector<QStringView> words;  // each a part of `text`
    QString error;                   // not empty when the line cannot be split
};

// Blanks and tabs separate words. Inside '…' every character stands for
// itself; inside "…" a backslash escapes only $ ` " and \; elsewhere it
// escapes any character. Quoted parts join the word they touch, and '' is
// an empty word. A "#" that begins a word starts a comment to the line's end.
// An unclosed quote, or a backslash that ends the line, is an error.
ShellWords SplitShellWords(QStringView line);

}  // namespace cli
