#pragma once

// The 80-bit double-extended format as plain data: a 64-bit significand with
// an explicit integer bit, then the sign and a 15-bit exponent with bias
// 16383. The fields sit where the x87 unit keeps them in memory, so the
// bytes are the same on every processor. Everything here is decided from the
// encoding alone, once, for every arithmetic backend.

#include <algorithm>
#include <bit>
#include <cstdint>

struct ExtendedEncoding {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;

    friend constexpr bool operator==(const ExtendedEncoding &, const ExtendedEncoding &) = default;
};

namespace extended {

inline constexpr int kBias = 16383;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentMask = 0x7fff;  // all ones: infinities and NaNs
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

constexpr bool IsNegative(ExtendedEncoding e) { return (e.signAndExponent & kSignBit) != 0; }
constexpr int BiasedExponent(ExtendedEncoding e) { return e.signAndExponent & kExponentMask; }
constexpr bool HasIntegerBit(ExtendedEncoding e) { return (e.significand & kIntegerBit) != 0; }

// The power of two of the significand's last bit, so that a finite magnitude
// is significand * 2^QuantumExponent. A zero exponent field weighs as field 1:
// subnormals and pseudo-denormals share the smallest normal numbers' quantum.
constexpr int QuantumExponent(ExtendedEncoding e) { return std::max(BiasedExponent(e), 1) - kBias - 63; }
// The quantum of the subnormals, 2^-16445.
inline constexpr int kMinQuantumExponent = QuantumExponent({});

constexpr ExtendedEncoding Make(bool negative, int biasedExponent, std::uint64_t significand)
{
    return {significand, static_cast<std::uint16_t>(biasedExponent | (negative ? kSignBit : 0))};
}

constexpr ExtendedEncoding WithSign(ExtendedEncoding e, bool negative)
{
    e.signAndExponent = static_cast<std::uint16_t>((e.signAndExponent & kExponentMask) | (negative ? kSignBit : 0));
    return e;
}

inline constexpr ExtendedEncoding kInfinity{kIntegerBit, kExponentMask};
// The x87 unit's default NaN ("real indefinite").
inline constexpr ExtendedEncoding kDefaultNaN{kIntegerBit | kIntegerBit >> 1, kSignBit | kExponentMask};

// What an encoding is as an operand. The x87 unit rejects NaNs and the
// non-canonical encodings it no longer supports (pseudo-NaN, pseudo-infinity,
// unnormals, pseudo-zero) as invalid operands; it accepts pseudo-denormals
// (exponent field 0 with the integer bit set) with the subnormal weight.
enum class OperandClass { Zero, Finite, Infinite, Invalid };

constexpr OperandClass Classify(ExtendedEncoding e)
{
    const int exponent = BiasedExponent(e);
    if (exponent == kExponentMask)
        return e.significand == kIntegerBit ? OperandClass::Infinite : OperandClass::Invalid;
    if (exponent != 0)
        return HasIntegerBit(e) ? OperandClass::Finite : OperandClass::Invalid;
    return e.significand == 0 ? OperandClass::Zero : OperandClass::Finite;
}

// The exact non-negative integer n (below 2^64) times 2^power, for
// n * 2^power within the finite range; n = 0 gives zero.
constexpr ExtendedEncoding FromScaledInteger(bool negative, std::uint64_t n, int power)
{
    if (n == 0)
        return Make(negative, 0, 0);
    const int shift = std::countl_zero(n);
    int exponent = 63 - shift + power + kBias;  // the biased exponent of the leading bit
    std::uint64_t significand = n << shift;
    if (exponent <= 0) {  // subnormal: the quantum is the smallest
        significand >>= 1 - exponent;
        exponent = 0;
    }
    return Make(negative, exponent, significand);
}

// The integer part of a finite magnitude below 2^63, the fraction cut off
// (the sign is not looked at).
constexpr std::uint64_t WholePart(ExtendedEncoding e)
{
    const int quantum = QuantumExponent(e);
    if (quantum >= 0)
        return e.significand << quantum;
    return quantum <= -64 ? 0 : e.significand >> -quantum;
}

// The order of two encodings as IEEE compares them: zeros of both signs are
// equal, pseudo-denormals equal their normal twins, and a NaN or an encoding
// the x87 unit rejects is unordered. The portable backend's comparison; the
// x87 unit's own gives the same.
enum class Order { Less, Equal, Greater, Unordered };

constexpr Order CompareMagnitudes(ExtendedEncoding a, ExtendedEncoding b)
{
    const int ea = QuantumExponent(a);
    const int eb = QuantumExponent(b);
    if (ea != eb)
        return ea < eb ? Order::Less : Order::Greater;
    if (a.significand != b.significand)
        return a.significand < b.significand ? Order::Less : Order::Greater;
    return Order::Equal;
}

constexpr Order Compare(ExtendedEncoding a, ExtendedEncoding b)
{
    const OperandClass ka = Classify(a);
    const OperandClass kb = Classify(b);
    if (ka == OperandClass::Invalid || kb == OperandClass::Invalid)
        return Order::Unordered;
    if (ka == OperandClass::Zero && kb == OperandClass::Zero)
        return Order::Equal;
    const bool na = ka != OperandClass::Zero && IsNegative(a);
    const bool nb = kb != OperandClass::Zero && IsNegative(b);
    if (na != nb)
        return na ? Order::Less : Order::Greater;
    const Order magnitudes = CompareMagnitudes(a, b);
    if (!na || magnitudes == Order::Equal)
        return magnitudes;
    return magnitudes == Order::Less ? Order::Greater : Order::Less;
}

}  // namespace extended
