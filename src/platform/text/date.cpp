/*
 * Moves dates by days or months and turns them into text and back. An empty date stays empty when
 * moved or written, and parsing keeps it apart from a text that names no day. Parsing first brings
 * the parts into the order year, month, day, so the checks that follow serve every format.
 */
#include "platform/text/date.h"

#include "platform/text/bytes.h"

#include <QRegularExpression>

#include <algorithm>

namespace tavo {

Date Date::clamped(int year, int month, int day) {
    // Counts months from year 0, so that a month beyond 12 carries: year 2024, month 14 gives
    // 24301, which is February 2025. Less than 12 lies before year 1.
    const int months = year * 12 + month - 1;
    if (months < 12)
        return {};
    year = months / 12;
    month = months % 12 + 1;
    return {year, month, std::min(day, days_in_month(year, month))};
}

std::string Date::digits() const {
    // The added hundred million keeps leading zeros: year 987 gives "0987" once the extra 1 is cut
    // off.
    return empty() ? std::string(8, ' ') : std::to_string(100'000'000 + number_).substr(1);
}

Date Date::plus_days(std::int64_t days) const {
    return empty() ? Date{} : Date{to_qdate().addDays(days)};
}

Date Date::plus_months(int months) const {
    return empty() ? Date{} : clamped(year(), month() + months, day());
}

DateFormat date_format_named(std::string_view name) {
    if (same_name(trim(name), "USA"))
        return DateFormat::usa;
    return same_name(trim(name), "ANSI") ? DateFormat::ansi : DateFormat::british;
}

QString date_pattern(DateFormat format) {
    // In the order of the DateFormat enumerators, which index it.
    constexpr const char* patterns[] = {"dd/mm/yyyy", "mm-dd-yyyy", "yyyy-mm-dd"};
    return patterns[static_cast<int>(format)];
}

QString format_date(Date date, DateFormat format) {
    if (date.empty())
        return {};
    const QString digits = QString::fromStdString(date.digits());
    return date_pattern(format)
        .replace("yyyy", digits.left(4))
        .replace("mm", digits.mid(4, 2))
        .replace("dd", digits.right(2));
}

std::optional<Date> parse_date(const QString& text, DateFormat format, Date today) {
    static const QRegularExpression separator{"[^0-9]+"};
    QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return Date{};
    if (const QString run = parts.front(); parts.size() == 1 && (run.size() == 6 || run.size() == 8)) {
        // Without separators the lengths decide. Only ANSI begins with the year, of 2 or 4 digits:
        // "20240305" splits after 4, then after 2 more.
        const qsizetype first = format == DateFormat::ansi ? run.size() - 4 : 2;
        parts = {run.left(first), run.mid(first, 2), run.mid(first + 2)};
    }
    if (parts.size() != 3)
        return std::nullopt;

    if (format == DateFormat::british)
        std::reverse(parts.begin(), parts.end());
    else if (format == DateFormat::usa)
        parts.move(2, 0);

    int year = parts[0].toInt();
    if (parts[0].size() == 2) {
        const int earliest = today.year() - 50;
        // Picks the one year in the hundred from `earliest` with these last digits. In 2024 that
        // starts at 1974, so 74 is 1974 and 73 is 2073. The added 100 lifts the negative remainder
        // that C++ gives.
        year = earliest + ((year - earliest) % 100 + 100) % 100;
    } else if (parts[0].size() != 4) {
        return std::nullopt;
    }
    const Date date{year, parts[1].toInt(), parts[2].toInt()};
    return date.empty() ? std::nullopt : std::optional{date};
}

} // namespace tavo
