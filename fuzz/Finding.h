#pragma once

// Reports a wrong answer found by a fuzz target: prints it and aborts, which
// libFuzzer records as a finding with the input that caused it.

#include "core/Extended.h"
#include "core/ExtendedX87.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string Printable(std::u16string_view text)
{
    std::string shown;
    for (std::size_t k = 0; k < text.size() && k < 200; ++k) {
        if (text[k] >= 32 && text[k] < 127) {
            shown.push_back(static_cast<char>(text[k]));
        } else {
            char escape[12];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(text[k]));
            shown += escape;
        }
    }
    if (text.size() > 200)
        shown += "... (" + std::to_string(text.size()) + " characters)";
    return shown;
}

[[noreturn]] inline void Finding(const std::string &what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

inline std::string Describe(long double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg (%La)", value, value);
    return text;
}

inline std::string Describe(Extended value) { return Describe(X87Backend::FromEncoding(value.Encoding())); }

inline std::string Describe(const std::optional<Extended> &value)
{
    return value ? Describe(*value) : std::string("not a number");
}

}  // namespace fuzz
