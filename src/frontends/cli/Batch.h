#pragma once

// The batch mode: a calculation per line of standard input, answered line by line.

#include <iosfwd>

namespace cli {

// Answers each line of `in` on a line of `out`: the result's values,
// tab-separated; "ошибка: " and the message; or an empty line for an empty
// or comment line. Warnings go to `err`, naming the line. Answers the exit
// status: whether every line computed, or that reading or writing failed.
int RunBatch(std::istream &in, std::ostream &out, std::ostream &err, char16_t separator);

}  // namespace cli
