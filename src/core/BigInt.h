/*
 * Holds a number as a vector of 32-bit limbs and gives the operations that conversion needs:
 * multiplying by small factors and powers of five, shifting, comparing, subtracting and reading
 * bits. The arithmetic changes the object in place and drops zero limbs that appear on top,
 * because BitLength and Compare rely on the limb count. DivideShort builds a long division from
 * these operations, one bit at a time.
 */
#pragma once

// The big integer of the exact conversions between decimal text and the
// extended format: reading (NumberText.cpp) and the exact expansion
// (DecimalDigits.cpp).

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace numbertext {

// A non-negative integer of any size, in 32-bit limbs, lowest first, with no
// zero limb on top. Only what exact conversion needs.
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::uint64_t value)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    bool IsZero() const { return limbs_.empty(); }

    // Limbs below the top one count 32 bits each: 2^32, held as limbs 0 and 1, gives 32 + 1 = 33.
    long BitLength() const
    {
        if (limbs_.empty())
            return 0;
        return static_cast<long>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
    }

    bool Bit(long i) const
    {
        // A negative index reads as 0, so Bits64 may start below bit 0: from -3 it gives the low
        // bits of the value shifted left by 3.
        if (i < 0)
            return false;
        const auto limb = static_cast<std::size_t>(i / 32);
        return limb < limbs_.size() && ((limbs_[limb] >> (i % 32)) & 1) != 0;
    }

    // Whether any bit below bit `i` is set.
    bool AnyBitBelow(long i) const
    {
        if (i <= 0)
            return false;
        // For i = 40 the loop checks limb 0 in full, and the return line checks the low 8 bits of
        // limb 1.
        const std::size_t whole = std::min(static_cast<std::size_t>(i / 32), limbs_.size());
        for (std::size_t k = 0; k < whole; ++k)
            if (limbs_[k] != 0)
                return true;
        const int part = static_cast<int>(i % 32);
        return whole < limbs_.size() && part != 0 && (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
    }

    // Bits `from` to `from` + 63 as one number; bits above the top read as 0.
    std::uint64_t Bits64(long from) const
    {
        std::uint64_t bits = 0;
        for (int k = 0; k < 64; ++k)
            if (Bit(from + k))
                bits |= std::uint64_t{1} << k;
        return bits;
    }

    // Needs i >= 0. Growing keeps the top limb non-zero, since the bit set lands in the new last
    // limb.
    void SetBit(long i)
    {
        const auto limb = static_cast<std::size_t>(i / 32);
        if (limb >= limbs_.size())
            limbs_.resize(limb + 1, 0);
        limbs_[limb] |= std::uint32_t{1} << (i % 32);
    }

    // *this = *this * factor + addend.
    void MulAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            // At most (2^32 - 1)^2 + 2^32 - 1, which is below 2^64, so the carry fits in one limb.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        // Zero has no limbs, so for it a non-zero addend becomes the first limb here.
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }

    // Multiplies by 5^k: k = 30 takes two steps of 5^13 and one of 5^4 = 625. A k of zero or less
    // leaves the value as it is.
    void MulPow5(long long k)
    {
        constexpr std::uint32_t kPow5_13 = 1220703125;  // the largest power of 5 in 32 bits
        for (; k >= 13; k -= 13)
            MulAdd(kPow5_13, 0);
        std::uint32_t rest = 1;
        for (; k > 0; --k)
            rest *= 5;
        MulAdd(rest, 0);
    }

    void ShiftLeft(long bits)
    {
        if (limbs_.empty() || bits <= 0)
            return;
        const int part = static_cast<int>(bits % 32);
        // Skipped when only whole limbs move, as shifting a 32-bit value by 32 is undefined.
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void ShiftRight(long bits)
    {
        if (bits <= 0)
            return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        if (whole >= limbs_.size()) {
            limbs_.clear();
            return;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            for (std::size_t k = 0; k < limbs_.size(); ++k) {
                // Takes bits from the next limb before that limb is shifted itself, so the loop
                // must run upwards.
                const std::uint32_t high = k + 1 < limbs_.size() ? limbs_[k + 1] << (32 - part) : 0;
                limbs_[k] = (limbs_[k] >> part) | high;
            }
        }
        Trim();
    }

    friend int Compare(const BigInt &a, const BigInt &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t k = a.limbs_.size(); k-- > 0;)
            if (a.limbs_[k] != b.limbs_[k])
                return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        return 0;
    }

    // *this -= other, where other <= *this.
    void Subtract(const BigInt &other)
    {
        std::uint64_t borrow = 0;
        for (std::size_t k = 0; k < limbs_.size(); ++k) {
            // Held in 64 bits, since a limb of 2^32 - 1 plus a borrow is 2^32.
            const std::uint64_t subtrahend = (k < other.limbs_.size() ? other.limbs_[k] : 0) + borrow;
            borrow = limbs_[k] < subtrahend ? 1 : 0;
            limbs_[k] = static_cast<std::uint32_t>(limbs_[k] - subtrahend);
        }
        Trim();
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

struct Division {
    BigInt quotient;
    BigInt remainder;
};

// num / den by shift and subtract, for a quotient below 2^bits.
inline Division DivideShort(const BigInt &num, const BigInt &den, long bits)
{
    // 13 / 3 with bits = 3 starts from 13 >> 3 = 1. Bit 2 makes it 3, which sets quotient bit 2
    // and leaves 0; bits 1 and 0 then bring it to 0 and 1, so the result is 4, remainder 1.
    Division result;
    result.remainder = num;
    result.remainder.ShiftRight(bits);  // below den, since the quotient fits in `bits`
    for (long i = bits - 1; i >= 0; --i) {
        result.remainder.ShiftLeft(1);
        if (num.Bit(i))
            result.remainder.SetBit(0);
        if (Compare(result.remainder, den) >= 0) {
            result.remainder.Subtract(den);
            result.quotient.SetBit(i);
        }
    }
    return result;
}

}  // namespace numbertext
