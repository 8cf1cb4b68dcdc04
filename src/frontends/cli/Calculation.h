#pragma once

// A request computed by the core, and what it gives: the result's values,
// the warnings about its inputs and, on request, the working.

#include "frontends/cli/Arguments.h"

#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// What a result's fields are written for: each value on a line of its own
// (label, value, unit), or the tab-separated fields of a batch's line.
enum class Form { Lines, BatchLine };

// A value's text, held in the field itself when it is short, as numbers and
// sizes' names are: a batch then writes each line's values without
// allocating or counting references.
class FieldText {
public:
    // Room enough for any number the program writes.
    static constexpr std::size_t kInPlace = 32;

    void Assign(std::u16string_view text);
    // Writes the text in place: `write(out)` puts at most kInPlace units
    // at `out` and returns how many.
    template <class Writing>
    void Write(Writing write)
    {
        size_ = write(units_.data());
        inPlace_ = true;
    }
    std::u16string_view View() const { return inPlace_ ? std::u16string_view(units_.data(), size_) : std::u16string_view(long_); }
    operator std::u16string_view() const { return View(); }

private:
    std::array<char16_t, kInPlace> units_;
    std::size_t size_ = 0;
    bool inPlace_ = true;
    std::u16string long_;
};

// One value of a result: what it is, its text as the result label writes it,
// its unit. Names and units are the program's own constant texts.
struct Field {
    std::u16string_view label;  // empty for the one result of a calculation of the windows
    FieldText value;
    std::u16string_view unit;
};

struct Result {
    Form form = Form::Lines;
    bool computed = false;
    QString error;              // not computed: the message the window would show
    std::vector<Field> fields;  // computed
    QStringList listing;        // gauge --list: one line per size
    QStringList warnings;       // about inputs outside where a formula holds
    QStringList working;        // with `explain`: the formula, the values read, the steps
};

// Runs the request's calculation with the texts given, in `separator`, for
// its values each on a line. A material's coefficient is the text its list
// row writes into the window's coefficient label.
Result Compute(const Request &request, char16_t separator, bool explain);
// The same for a batch's line, without the working, into `result`, which
// reuses its storage: a batch keeps one Result and allocates little for
// each line.
void ComputeBatchLine(const Request &request, char16_t separator, Result &result);

}  // namespace cli
