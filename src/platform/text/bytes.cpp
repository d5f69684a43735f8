/*
 * Pads, folds the case of and checksums strings byte by byte. Case folding touches only the
 * unaccented Latin letters and ignores the process locale, so a name folds alike everywhere.
 */
#include "platform/text/bytes.h"

#include <algorithm>
#include <zlib.h>

namespace tavo {
namespace {

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string pad_right(std::string_view text, std::size_t width) {
    std::string padded{text};
    padded.resize(std::max(width, text.size()), ' ');
    return padded;
}

std::string pad_left(std::string_view text, std::size_t width) {
    // A text longer than `width` makes the minimum equal to `width`, so the count of blanks is 0
    // and cannot wrap around.
    return std::string(width - std::min(width, text.size()), ' ').append(text);
}

std::string upper_ascii(std::string_view name) {
    std::string result{name};
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

std::string lower_ascii(std::string_view name) {
    std::string result{name};
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

bool same_name(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char a, char b) { return upper(a) == upper(b); });
}

std::uint32_t checksum(std::string_view bytes, std::uint32_t so_far) {
    // An empty view may hold a null pointer, which zlib answers with its initial value; returning
    // `so_far` keeps a running checksum intact.
    return bytes.empty() ? so_far
                         : crc32_z(so_far, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

} // namespace tavo
