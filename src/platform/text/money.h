// An amount in whole cents. Arithmetic that would overflow throws.
#pragma once

#include "platform/os/error.h"
#include "platform/text/decimal.h"

#include <compare>

namespace tavo {

// The other operators build on += and -=, so the overflow check sits in those two alone.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money from_cents(std::int64_t cents) { return Money{cents}; }

    constexpr std::int64_t cents() const { return cents_; }
    constexpr Decimal decimal() const { return {cents_, 2}; }
    constexpr bool is_zero() const { return cents_ == 0; }
    constexpr bool is_positive() const { return cents_ > 0; }
    constexpr bool is_negative() const { return cents_ < 0; }
    constexpr Money abs() const { return is_negative() ? -*this : *this; }

    constexpr Money& operator+=(Money other) {
        // The builtin stores the wrapped sum even when it overflows, so after a throw this object
        // no longer holds its former amount.
        return checked(__builtin_add_overflow(cents_, other.cents_, &cents_));
    }
    constexpr Money& operator-=(Money other) {
        return checked(__builtin_sub_overflow(cents_, other.cents_, &cents_));
    }
    constexpr Money operator+(Money other) const { return Money{*this} += other; }
    constexpr Money operator-(Money other) const { return Money{*this} -= other; }
    // Subtracting from zero sends the lowest 64-bit value, which has no positive counterpart,
    // through the overflow check; abs() relies on this too.
    constexpr Money operator-() const { return Money{} - *this; }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : cents_(cents) {}

    constexpr Money& checked(bool overflowed) {
        // In a constant expression, reaching the throw is a compile error instead.
        if (overflowed) [[unlikely]]
            throw Error{ErrorNumber::value_too_wide, "Numeric overflow"};
        return *this;
    }

    std::int64_t cents_ = 0;
};

/// "1,234.50"
inline QString grouped_text(Money amount) {
    return grouped_text(amount.decimal());
}

/// 500_money, 12.34_money: read from the digits as written, never through a double.
consteval Money operator""_money(const char* digits) {
    std::int64_t cents = 0;
    // Stays -1 until the point, so digits before it are not counted as places.
    int places = -1;
    for (const char c : std::string_view{digits}) {
        if (c == '.') {
            places = 0;
        } else if (c != '\'') {
            cents = cents * 10 + (c - '0');
            places += places >= 0;
        }
    }
    // The operator runs only at compile time, so this throw stops the build.
    if (places > 2)
        throw "an amount has two decimals";
    // Scales to cents by the places read: 12.3 gives 123 * 10 = 1230, and 500 gives 500 * 100.
    return Money::from_cents(cents * (places == 2 ? 1 : places == 1 ? 10 : 100));
}

} // namespace tavo
