#pragma once

// Which input an error of a calculation is about, so that a window can point
// at its field and the command line name its option. Each adapter fills a
// small table for its calculation, in its own names for the inputs (`Id`):
// the inputs in the order the core reads them, and the core's messages that
// are about one input.

#include "core/Calculations.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace calc {

// A message of the core about `input`; a message about a zero (a division by
// it) names the first of its `inputs` that was read as zero.
template <class Id>
struct MessageAbout {
    std::u16string_view message;
    std::initializer_list<Id> inputs;
};

// The input `outcome` ended on: the text a read found no number in, by its
// place in `readOrder`, or the one a message of `messages` is about; none for
// an error about no one input.
template <class Id>
std::optional<Id> InputOfError(const Outcome &outcome, std::span<const Id> readOrder,
                               std::initializer_list<MessageAbout<Id>> messages)
{
    if (outcome.ending != Outcome::Ending::Reported)
        return std::nullopt;
    if (outcome.unreadPlace)
        return *outcome.unreadPlace < readOrder.size() ? std::optional(readOrder[*outcome.unreadPlace]) : std::nullopt;
    const std::u16string_view text = outcome.text;
    const auto about = std::find_if(messages.begin(), messages.end(), [text](const MessageAbout<Id> &m) { return m.message == text; });
    if (about == messages.end() || about->inputs.size() == 0)
        return std::nullopt;
    if (about->inputs.size() == 1)
        return *about->inputs.begin();
    for (Id input : about->inputs) {
        const auto place = std::find(readOrder.begin(), readOrder.end(), input);
        const auto index = static_cast<std::size_t>(place - readOrder.begin());
        if (place != readOrder.end() && index < outcome.readCount && outcome.read[index] == 0)
            return input;
    }
    return std::nullopt;
}

}  // namespace calc
