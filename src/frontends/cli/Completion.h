#pragma once

// The words the shell's completion offers, asked from the program itself so
// that they never drift from its commands, options and materials.

#include <QString>
#include <QStringList>

namespace cli {

// The hidden first argument that asks for completions.
inline const QString kCompletionOption = QStringLiteral("--complete");

// `arguments`: the index of the word being completed, then the command
// line's words as the shell split them (the program's name first; "=" after
// an option is a word of its own). Answers the candidates that begin with
// the word being completed, one a line; `separator` writes metric sizes
// when the line gives none.
QString CompletionWords(const QStringList &arguments, char16_t separator);

}  // namespace cli
