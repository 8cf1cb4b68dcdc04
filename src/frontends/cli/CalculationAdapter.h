#pragma once

// What every command's adapter shares between a request and the core: the
// request's texts in the form the core takes them, the order the core read
// its options in, the warnings and error of an outcome, and the writer of a
// result's fields. Each command's adapter is a file of its own (Adapters.h).

#include "bridge/CoreText.h"
#include "core/Calculations.h"
#include "core/DecimalSeparator.h"
#include "core/DesignWarnings.h"
#include "core/ErrorInputs.h"
#include "core/NumberText.h"
#include "frontends/cli/Calculation.h"
#include "frontends/cli/MaterialNames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace cli {

using calc::Measure;
using calc::Text;

// The request's texts in the order and form the core takes them.
class Texts {
public:
    explicit Texts(const Request &request) : request_(request)
    {
        if (request.materialRow >= 0)
            material_ = static_cast<std::size_t>(request.materialRow);
    }

    // A command with a default material uses it when none is given.
    void DefaultMaterial(const char16_t *englishName)
    {
        if (!material_ && !request_.Has(Option::Resistivity))
            material_ = static_cast<std::size_t>(FindMaterialRow(request_.command->materials, QStringView(englishName)));
    }

    Text operator[](Option option) const { return Utf16(request_.Value(option)); }
    std::optional<Text> Optional(Option option) const
    {
        return request_.Has(option) ? std::optional<Text>((*this)[option]) : std::nullopt;
    }

    // The material's coefficient from `table` (whose rows follow the
    // command's list), a number read once for the process, or the text
    // given by `option`.
    calc::NumberInput Coefficient(Option option, MaterialTable table = {}) const
    {
        if (!material_)
            return (*this)[option];
        const MaterialTable rows = table.empty() ? request_.command->materials : table;
        return calc::NumberInput::Constant(CoefficientValue(rows, *material_));
    }
    std::optional<calc::NumberInput> OptionalCoefficient(Option option) const
    {
        return material_ || request_.Has(option) ? std::optional<calc::NumberInput>(Coefficient(option)) : std::nullopt;
    }

    // Whether the material is the one called `englishName` in the command's list.
    bool IsMaterial(const char16_t *englishName) const
    {
        return material_ && std::u16string_view(request_.command->materials[*material_].englishName) == englishName;
    }

    Option WireOption() const { return request_.Has(Option::Diameter) ? Option::Diameter : Option::Area; }
    Measure WireMeasure() const { return request_.Has(Option::Diameter) ? Measure::Diameter : Measure::Area; }
    Text Wire() const { return (*this)[WireOption()]; }

private:
    const Request &request_;
    std::optional<std::size_t> material_;
};

// The options whose numbers the core read, in the order it read them (each
// calculation of the core says its order); a coefficient stands for itself
// whether a material or the option gave it.
class ReadOrder {
public:
    ReadOrder() = default;
    ReadOrder(std::initializer_list<Option> options) : count_(options.size())
    {
        std::copy(options.begin(), options.end(), options_.begin());
    }

    std::span<const Option> Options() const { return {options_.data(), count_}; }

    // Where the core kept the number of `option`, if it read one.
    std::optional<std::size_t> PlaceOf(Option option, std::size_t readCount) const
    {
        for (std::size_t place = 0; place < count_ && place < readCount; ++place)
            if (options_[place] == option)
                return place;
        return std::nullopt;
    }

private:
    std::array<Option, calc::Outcome::kMaxInputs> options_{};
    std::size_t count_ = 0;
};

// The warnings of a calculation, its inputs' and the core's about the design;
// whether it computed (else `result` has its error).
bool Computed(const calc::Outcome &outcome, const ReadOrder &order, const calc::Warnings &design, char16_t separator,
              Result &result);

// A design command's error names the option it is about first ("--breaker: …"):
// the one whose text was no number, by `readOrder`, the options in the order
// the core read them, or the one a message of the core is about.
using OptionMessages = std::initializer_list<calc::MessageAbout<Option>>;
void NameOptionOfError(const calc::Outcome &outcome, std::span<const Option> readOrder, OptionMessages messages,
                       Result &result);
// Names `option` before the error.
void NameOption(Option option, Result &result);

// Where a value is written: on a line of its own and as a field of a batch's
// line, or only one of the two.
enum class Shown { Always, OnItsLine, InBatch };

// A field's label or unit: the program's own literal, whose length the
// compiler counts, or a constant view.
class Caption {
public:
    template <std::size_t N>
    consteval Caption(const char16_t (&literal)[N]) : text_(literal, N - 1)
    {
    }
    constexpr Caption(std::u16string_view text = {}) : text_(text) {}
    std::u16string_view Text() const { return text_; }

private:
    std::u16string_view text_;
};

// The text of `value` / 10^decimals, exactly, kept in place: written once
// where a result shows it twice.
class DecimalText {
public:
    DecimalText(std::int64_t value, int decimals, char16_t separator)
        : size_(numbertext::FormatDecimal(static_cast<std::uint64_t>(value), decimals, separator, units_.data()))
    {
    }
    std::u16string_view View() const { return {units_.data(), size_}; }
    // Copies the text to `out`, which has room for kMaxFormattedLength
    // units, in one move of a fixed size; returns its length.
    std::size_t CopyTo(char16_t *out) const
    {
        std::memcpy(out, units_.data(), sizeof units_);
        return size_;
    }

private:
    std::array<char16_t, numbertext::kMaxFormattedLength> units_;
    std::size_t size_;
};

// A result's values written into its fields one after another, in the
// storage the fields have, so that a batch allocates little for each line;
// at its end the fields an earlier result had beyond these are dropped.
class FieldWriter {
public:
    FieldWriter(Result &result, char16_t separator)
        : result_(result), separator_(separator), existing_(result.fields.size())
    {
        result.computed = true;
    }
    ~FieldWriter()
    {
        if (count_ != existing_)
            result_.fields.resize(count_);
    }
    FieldWriter(const FieldWriter &) = delete;
    FieldWriter &operator=(const FieldWriter &) = delete;

    void Text(Caption label, std::u16string_view value, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Assign(value);
    }
    void Number(Caption label, Extended value, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Write([&](char16_t *out) { return numbertext::FormatNumber(value, separator_, out); });
    }
    // `value` / 10^decimals, exactly.
    void Decimal(Caption label, std::int64_t value, int decimals, Caption unit = {}, Shown shown = Shown::Always)
    {
        if (Field *field = Next(label, unit, shown))
            field->value.Write([&](char16_t *out) {
                return numbertext::FormatDecimal(static_cast<std::uint64_t>(value), decimals, separator_, out);
            });
    }
    // A text written before, shown again.
    void Decimal(Caption label, const DecimalText &text, Caption unit = {})
    {
        if (Field *field = Next(label, unit, Shown::Always))
            field->value.Write([&](char16_t *out) { return text.CopyTo(out); });
    }
    // A batch's field left empty.
    void Empty()
    {
        if (Field *field = Next({}, {}, Shown::InBatch))
            field->value.Write([](char16_t *) { return std::size_t{0}; });
    }

private:
    static_assert(FieldText::kInPlace >= numbertext::kMaxFormattedLength);

    // The next field, its value still to be written; null for a value the
    // result's form does not show, which is then not even written.
    Field *Next(Caption label, Caption unit, Shown shown)
    {
        if (shown == (result_.form == Form::Lines ? Shown::InBatch : Shown::OnItsLine))
            return nullptr;
        if (count_ == existing_)
            AddField();
        Field &field = result_.fields[count_++];
        field.label = label.Text();
        field.unit = unit.Text();
        return &field;
    }
    // A field beyond the storage: once in a batch, so kept apart from the
    // code that writes the fields of every line.
    [[gnu::cold]] [[gnu::noinline]] void AddField()
    {
        result_.fields.emplace_back();
        ++existing_;
    }

    Result &result_;
    char16_t separator_;
    std::size_t existing_;  // the fields the storage has
    std::size_t count_ = 0;
};

}  // namespace cli
