// Exact decimal numbers and their text forms.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavo {

/// `units` counts the last decimal place: 12.50 is {1250, 2}.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;

    bool operator==(const Decimal&) const = default;
};

/// The same number with another count of decimals, rounded half away from zero.
Decimal rescaled(Decimal number, int decimals);
/// The quotient, rounded half away from zero. The divisor must not be zero.
Decimal quotient(std::int64_t dividend, std::int64_t divisor, int decimals);

/// "-1234.50", as files hold it.
std::string plain_text(Decimal number);
/// "-1,234.50", as people read it.
QString grouped_text(Decimal number);

/// Reads "  -12.5 " in units of `decimals` places, rounding any further ones; blanks are zero.
/// Nothing for a text that is no number or too large.
std::optional<std::int64_t> parse_units(std::string_view text, int decimals);

} // namespace tavo
