// Eight characters in one integer, tested and turned into a number without a branch for each. The digits
// of amounts are as good as random, so a loop over them spends its time on wrong guesses.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace tavo {

class EightBytes {
public:
    static constexpr int size = 8;

    explicit EightBytes(const char* text) { std::memcpy(&bytes_, text, size); }

    bool is_all_digits() const { return (bytes_ & each(0xF0)) == each('0') && !has_digit_above_nine(); }
    /// Any number of blanks, then only digits.
    bool is_right_aligned_number() const {
        const std::uint64_t digits = (bytes_ >> 4 & each(1)) * 0xFF;
        const bool blank_follows_digit = (digits << 8 & ~digits) != 0;
        const std::uint64_t expected = each(' ') | (digits & each(0x1F) & bytes_);
        return (bytes_ == expected) & !blank_follows_digit & !has_digit_above_nine();
    }
    /// `count` is less than eight.
    bool begins_with_blanks(std::ptrdiff_t count) const {
        return ((bytes_ ^ each(' ')) & ((std::uint64_t{1} << 8 * count) - 1)) == 0;
    }

    // Blanks count as zeros.

    /// The number that the first, second, third or fourth two characters make.
    int pair(int index) const { return static_cast<int>(pairs() >> 16 * index & 0xFF); }
    std::int64_t number() const {
        const std::uint64_t fours = (pairs() * 100 + (pairs() >> 16)) & 0x0000'FFFF'0000'FFFF;
        return static_cast<std::uint32_t>(fours * 10000 + (fours >> 32));
    }

private:
    static_assert(std::endian::native == std::endian::little, "the first character is the lowest byte");

    static constexpr std::uint64_t each(std::uint8_t byte) { return byte * 0x0101'0101'0101'0101ULL; }

    std::uint64_t values() const { return bytes_ & each(0x0F); }
    bool has_digit_above_nine() const { return ((values() + each(6)) & each(0x10)) != 0; }
    std::uint64_t pairs() const { return (values() * 10 + (values() >> 8)) & 0x00FF'00FF'00FF'00FF; }

    std::uint64_t bytes_;
};

} // namespace tavo
