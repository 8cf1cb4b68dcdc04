#pragma once

// The command-line program as a function, so that tests run it in-process.

#include <QString>
#include <QStringList>
#include <iosfwd>

namespace cli {

enum Status { kComputed = 0, kFailed = 1, kUsageError = 2, kInputOutputError = 3 };

// Runs the program with `arguments` (those after its name). `separator` is
// the one the windows would use in the same environment; --separator
// overrides it. A batch is read from `in`; results go to `out`, errors to
// `err`, all in UTF-8. Answers the exit status.
int Run(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err, char16_t separator);

// One line of a batch and the line written for it: the result's values,
// tab-separated, "ошибка: " and the message, or an empty line for an empty
// or comment line; and the warnings about its inputs.
struct BatchAnswer {
    QString text;
    bool failed = false;
    QStringList warnings;
};
BatchAnswer AnswerBatchLine(QStringView line, char16_t separator);

}  // namespace cli
