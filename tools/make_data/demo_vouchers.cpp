/*
 * Reads a small line-based script in which each line changes what the next ones mean. A months
 * line picks the months, a voucher head then opens one voucher in each of them, and the lines
 * below it are added to all the open vouchers at once. Percentages for varying amounts must be
 * read before the lines that use them. The result is sorted only when the whole file is read.
 */
#include "demo_vouchers.h"

#include "text_table.h"

#include <QLocale>

namespace tavo {
namespace {

// Months run on through both years: 1 is January 2022, 13 is January 2023. Month 25 is needed too,
// to find the last day of month 24.
Date first_day_of(int month) {
    return demo_years.start.plus_months(month - 1);
}

// Month 13 gives "January" for {month} and "13" for {n}, month 3 gives "March" and "03". The C
// locale keeps the names English on every machine.
std::string filled_in(QString text, int month) {
    return text.replace("{month}", QLocale::c().monthName(first_day_of(month).month()))
        .replace("{n}", QString::number(month).rightJustified(2, '0'))
        .toStdString();
}

class VoucherReader {
public:
    // Two words in the first cell mark a voucher head, so an account number must not be two words.
    void read(const QStringList& cells) {
        const QStringList words = cells[0].split(' ', Qt::SkipEmptyParts);
        if (words.value(0) == "volume")
            read_volumes(words.mid(1));
        else if (words.value(0) == "months")
            read_months(words.mid(1));
        else if (words.size() == 2)
            start_vouchers(words[0], words[1], cells.value(1));
        else
            add_lines(cells);
    }

    std::vector<DemoVoucher> vouchers;

private:
    void read_volumes(const QStringList& percentages) {
        for (const QString& percentage : percentages)
            volumes_.push_back(units_in(percentage));
    }

    // "1-24/3" gives 1, 4, 7 and so on to 22, and a plain "5" runs from 5 to 5. Without a slash
    // the step reads as zero and is raised to 1, or the loop would never end.
    void read_months(QStringList ranges) {
        varying_ = ranges.removeOne("varying");
        months_.clear();
        open_.clear();
        for (const QString& range : ranges) {
            const QString ends = range.section('/', 0, 0);
            const std::int64_t last = units_in(ends.section('-', -1));
            const std::int64_t step = std::max<std::int64_t>(1, units_in(range.section('/', 1)));
            for (std::int64_t month = units_in(ends.section('-', 0, 0)); month <= last; month += step)
                months_.push_back(static_cast<int>(month));
        }
    }

    void start_vouchers(const QString& j_code, const QString& day, const QString& particular) {
        open_.clear();
        for (const int month : months_) {
            // For "end", month 2 takes 1 March 2022 less one day, 28 February.
            const Date date = day == "end" ? first_day_of(month + 1).plus_days(-1)
                                           : first_day_of(month).plus_days(units_in(day) - 1);
            if (!demo_years.contains(date))
                continue;
            // An index stays valid when the vector grows, where a pointer would not.
            open_[month] = vouchers.size();
            vouchers.push_back({j_code.toStdString(), date, filled_in(particular, month)});
        }
    }

    void add_lines(const QStringList& cells) {
        const QString days = cells.value(4);
        for (const auto& [month, place] : open_) {
            DemoVoucher& voucher = vouchers[place];
            voucher.lines.push_back({cells[0].toStdString(), amount(cells.value(1), month),
                                     amount(cells.value(2), month), filled_in(cells.value(3), month),
                                     days.isEmpty() ? Date{} : voucher.date.plus_days(units_in(days))});
        }
    }

    Money amount(const QString& cell, int month) const {
        // Multiplies before dividing to keep the cents: 1500.50 at 80 percent is 150050 * 80 / 100
        // = 120040, or 1200.40. A remainder is cut off. A month without a percentage throws.
        return Money::from_cents(units_in(cell, 2) * (varying_ ? volumes_.at(month - 1) : 100) / 100);
    }

    std::vector<std::int64_t> volumes_;
    std::vector<int> months_;
    bool varying_ = false;
    /// For each month, the place of the voucher whose lines are being read.
    std::map<int, std::size_t> open_;
};

} // namespace

std::vector<DemoVoucher> read_demo_vouchers(const Path& file) {
    VoucherReader reader;
    for_each_line(file, [&](const QStringList& cells) { reader.read(cells); });
    // Stable, so vouchers of one day keep the order of the file, and with it their numbers.
    std::ranges::stable_sort(reader.vouchers, {}, &DemoVoucher::date);
    return reader.vouchers;
}

} // namespace tavo
