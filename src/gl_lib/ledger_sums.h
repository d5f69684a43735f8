// No balance is stored anywhere: this sums the ledger, in one pass, for every account and any periods.
#pragma once

#include "gl_lib/chart.h"

namespace tavo {

struct Movement {
    Money debit;
    Money credit;
    std::int64_t lines = 0;

    /// Positive for a debit balance.
    Money net() const { return debit - credit; }

    Movement& operator+=(const Movement& other) {
        debit += other.debit;
        credit += other.credit;
        lines += other.lines;
        return *this;
    }
};

/// From the first line on file, also one without a date.
constexpr Period up_to(Date last) {
    return {{}, last};
}
/// Holds nothing when `first` is empty.
inline Period before(Date first) {
    return first.empty() ? Period{Date::latest(), {}} : up_to(first.plus_days(-1));
}

/// Every live line counts, posted or not, unless its account is missing from the chart.
class LedgerSums {
public:
    /// Reads the chart and the ledger as of one moment.
    LedgerSums(Books& books, const std::vector<Period>& periods, const Progress& progress = {});

    const Chart& chart() const { return chart_; }

    /// `account` is one of `chart()`. The period starts and ends where some of `periods` start or end.
    Movement of(const Account& account, Period period) const;
    /// Credits less debits of all profit-and-loss accounts.
    Money profit(Period period) const;

private:
    LedgerSums(Books& books, const Reading&, const std::vector<Period>& periods, const Progress& progress);
    std::size_t bucket_starting(int date_number) const;

    Chart chart_;
    /// The date numbers at which buckets start, ascending from 0. Lines from the last on are not summed.
    std::vector<int> starts_;
    std::vector<Movement> buckets_; // account after account
};

} // namespace tavo
