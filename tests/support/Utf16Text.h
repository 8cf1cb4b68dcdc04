#pragma once

// The tests' texts between QString and the core's UTF-16: the program's own
// conversions (Utf16, ToQString) and owned copies for building texts.

#include "bridge/CoreText.h"

#include <string>
#include <string_view>

namespace testsupport {

inline std::u16string U16(QStringView text) { return std::u16string(Utf16(text)); }
// An ASCII text, character by character.
inline std::u16string U16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace testsupport
