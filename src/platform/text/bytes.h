// Stored text is bytes, padded with blanks. What is here is safe in every code page; for anything that
// could split a double-byte character, see CodePage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavo {

/// Without trailing blanks (or the zero bytes with which some programs pad).
constexpr std::string_view trim_right(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    return text;
}

constexpr std::string_view trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return trim_right(text);
}

constexpr bool is_blank(std::string_view text) {
    return trim_right(text).empty();
}

/// Neither of these cuts a text that is too long.
std::string pad_right(std::string_view text, std::size_t width);
std::string pad_left(std::string_view text, std::size_t width);

/// For names of files, tables and fields.
std::string upper_ascii(std::string_view name);
std::string lower_ascii(std::string_view name);
bool same_name(std::string_view left, std::string_view right);

std::uint32_t checksum(std::string_view bytes, std::uint32_t so_far = 0);

/// Appends an integer, least significant byte first.
template <class Integer>
void put_integer(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
}

template <class Integer>
Integer get_integer(std::string_view bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i)
        value |= std::uint64_t{static_cast<unsigned char>(bytes.at(offset + i))} << (8 * i);
    return static_cast<Integer>(value);
}

} // namespace tavo
