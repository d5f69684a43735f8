// A calendar day that may be empty, and the three ways of writing one.
#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <functional>
#include <optional>
#include <string>

namespace tavo {

constexpr bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int days_in_month(int year, int month) {
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

/// An empty date sorts first, and stays empty when it is moved. Years run from 1 to 9999.
class Date {
public:
    constexpr Date() = default;
    /// Empty when there is no such day.
    constexpr Date(int year, int month, int day) {
        if (year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
            (day <= 28 || day <= days_in_month(year, month)))
            number_ = year * 10000 + month * 100 + day;
    }
    explicit Date(QDate date) : Date(date.year(), date.month(), date.day()) {}

    /// That day, or the month's last when it has no such day. The month may lie outside 1 to 12.
    static Date clamped(int year, int month, int day);
    static constexpr Date from_number(int yyyymmdd) {
        return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
    }
    static constexpr Date latest() { return {9999, 12, 31}; }

    constexpr bool empty() const { return number_ == 0; }
    constexpr int year() const { return number_ / 10000; }
    constexpr int month() const { return number_ / 100 % 100; }
    constexpr int day() const { return number_ % 100; }
    /// 20240305; 0 when empty.
    constexpr int number() const { return number_; }
    /// "20240305"; eight blanks when empty.
    std::string digits() const;
    QDate to_qdate() const { return {year(), month(), day()}; }

    Date plus_days(std::int64_t days) const;
    /// The same day of the month, or the month's last where it has no such day.
    Date plus_months(int months) const;
    /// Negative when `other` is earlier; 0 when either is empty.
    std::int64_t days_until(Date other) const { return to_qdate().daysTo(other.to_qdate()); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    int number_ = 0;
};

/// Both ends belong to it.
struct Period {
    Date start;
    Date end;

    constexpr bool contains(Date date) const { return start <= date && date <= end; }
    constexpr bool operator==(const Period&) const = default;
};

enum class DateFormat { british, usa, ansi };

/// By the setting's value: "BRITISH", "USA" or "ANSI". Anything else is British.
DateFormat date_format_named(std::string_view name);
/// "dd/mm/yyyy", "mm-dd-yyyy" or "yyyy-mm-dd".
QString date_pattern(DateFormat format);
/// An empty date gives an empty text.
QString format_date(Date date, DateFormat format);
/// Takes any separator or none, and a two-digit year as the one nearest to `today`. A text without
/// digits is the empty date; one that names no day gives nothing.
std::optional<Date> parse_date(const QString& text, DateFormat format, Date today);

/// Passed in, so that a test can pick the day.
using Clock = std::function<QDateTime()>;

} // namespace tavo
