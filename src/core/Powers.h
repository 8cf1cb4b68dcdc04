#pragma once

// Tables of the powers of a base, made at compile time for the number text.

#include <array>
#include <cstddef>

namespace numbertext {

// base^0 ... base^(count - 1), each exact in T.
template <typename T, std::size_t count>
constexpr std::array<T, count> PowersOf(T base)
{
    std::array<T, count> table{};
    T power = 1;
    for (T &entry : table) {
        entry = power;
        power *= base;
    }
    return table;
}

}  // namespace numbertext
