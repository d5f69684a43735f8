/*
 * Scales, divides and rounds whole units, and reads and writes them as text. Products are held in
 * 128 bits, so any 64-bit number times the largest permitted power of ten fits. A result too wide
 * for 64 bits throws when rescaling or dividing, but gives nothing when parsing.
 */
#include "platform/text/decimal.h"

#include "platform/os/error.h"
#include "platform/text/bytes.h"

#include <limits>

namespace tavo {
namespace {

__extension__ using Wide = __int128;

constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

Wide power_of_ten(int exponent) {
    require(exponent >= 0 && exponent <= 18, "at most 18 decimals");
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

std::int64_t divide_rounding(Wide dividend, Wide divisor) {
    const bool negative = (dividend < 0) != (divisor < 0);
    dividend = dividend < 0 ? -dividend : dividend;
    divisor = divisor < 0 ? -divisor : divisor;
    // Doubling both sides adds half a divisor without halving an odd one: 5 / 2 becomes (10 + 2) /
    // 4 = 3. The signs are off by now, so -5 / 2 gives -3.
    const Wide result = (2 * dividend + divisor) / (2 * divisor);
    if (result > largest)
        throw Error{ErrorNumber::value_too_wide, "Numeric overflow"};
    return static_cast<std::int64_t>(negative ? -result : result);
}

} // namespace

Decimal rescaled(Decimal number, int decimals) {
    if (number.decimals == decimals)
        return number;
    // {12345, 3} at 2 decimals is 12345 * 100 / 1000 = 1234.5, rounded to 1235.
    return {divide_rounding(number.units * power_of_ten(decimals), power_of_ten(number.decimals)), decimals};
}

Decimal quotient(std::int64_t dividend, std::int64_t divisor, int decimals) {
    require(divisor != 0, "no division by zero");
    return {divide_rounding(dividend * power_of_ten(decimals), divisor), decimals};
}

std::string plain_text(Decimal number) {
    const auto units = static_cast<std::uint64_t>(number.units);
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    std::string text = std::to_string(number.units < 0 ? 0 - units : units);
    if (const std::size_t decimals = number.decimals; decimals > 0) {
        // Leaves a digit before the point: {5, 2} becomes "005", then "0.05".
        if (text.size() <= decimals)
            text.insert(0, decimals + 1 - text.size(), '0');
        text.insert(text.size() - decimals, 1, '.');
    }
    return number.units < 0 ? '-' + text : text;
}

QString grouped_text(Decimal number) {
    QString text = QString::fromStdString(plain_text(number));
    const qsizetype first_digit = number.units < 0 ? 1 : 0;
    const qsizetype point = text.size() - (number.decimals > 0 ? number.decimals + 1 : 0);
    // Working leftwards keeps the remaining positions valid, and stopping at the first digit
    // avoids "-,123".
    for (qsizetype at = point - 3; at > first_digit; at -= 3)
        text.insert(at, ',');
    return text;
}

std::optional<std::int64_t> parse_units(std::string_view text, int decimals) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    Wide units = 0;
    int places = -1; // digits read after the point
    bool round_up = false;
    for (const char c : text) {
        if (c == '.' && places < 0) {
            // A second point fails this test and is refused below as a character that is no digit.
            // The size test there also keeps a long row of digits from overflowing `units`.
            places = 0;
        } else if (c < '0' || c > '9' || units > largest) {
            return std::nullopt;
        } else if (places < decimals) {
            units = units * 10 + (c - '0');
            places += places >= 0;
        } else if (places++ == decimals) {
            // Only the first surplus digit decides the rounding; later ones must still be digits.
            round_up = c >= '5';
        }
    }
    if (units > largest)
        return std::nullopt;
    // Fills up missing places: "12.5" at 2 decimals has units 125 and one place, so 125 * 10 =
    // 1250. Rounding comes before the sign and so goes away from zero.
    units = units * power_of_ten(decimals - std::clamp(places, 0, decimals)) + round_up;
    if (units > largest)
        return std::nullopt;
    return static_cast<std::int64_t>(negative ? -units : units);
}

} // namespace tavo
