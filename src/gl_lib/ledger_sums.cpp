/*
 * Sums the ledger in one pass, so that many accounts and periods can then be asked for without
 * reading it again. The bounds of the periods cut time into buckets, and each account has one
 * running sum per bucket. `of` adds up the buckets of a period, and `profit` does so over the
 * profit and loss accounts. Periods therefore have to be named to the constructor first.
 */
#include "gl_lib/ledger_sums.h"

namespace tavo {
namespace {

/// The number of the day after; a day that does not exist serves where there is none.
int number_after(Date date) {
    const Date next = date.plus_days(1);
    return next.empty() ? date.number() + 1 : next.number();
}

} // namespace

// The temporary `Reading` lives until the delegated constructor has finished, so it spans both the
// chart and the ledger scan.
LedgerSums::LedgerSums(Books& books, const std::vector<Period>& periods, const Progress& progress)
    : LedgerSums(books, Reading{books}, periods, progress) {}

LedgerSums::LedgerSums(Books& books, const Reading&, const std::vector<Period>& periods,
                       const Progress& progress)
    : chart_(books) {
    // The 0 opens a bucket for lines dated before the first period. January alone gives three
    // starts: 0, 1 January and 1 February.
    std::set<int> starts{0};
    for (const Period& period : periods)
        if (period.start <= period.end)
            starts.insert({period.start.number(), number_after(period.end)});
    starts_.assign(starts.begin(), starts.end());
    buckets_.resize(chart_.size() * starts_.size());

    Gl& gl = books.gl();
    gl.scan(
        [&](const Row& line) {
            const int date = line[gl.tr_date].number();
            // Lines from the last start on belong to no period and are dropped before the costlier
            // account look-up.
            const Account* account = date < starts_.back() ? chart_.find(line[gl.acc_no]) : nullptr;
            if (!account)
                return;
            // Counting has no branch to mispredict, and there are only a few starts.
            const auto bucket = std::ranges::count_if(starts_, [&](int start) { return start <= date; }) - 1;
            // One row of buckets per account: with 3 starts, bucket 1 of the account at position 2
            // is element 7.
            buckets_[chart_.position_of(*account) * starts_.size() + bucket] +=
                {line[gl.debit], line[gl.credit], 1};
        },
        progress);
}

std::size_t LedgerSums::bucket_starting(int date_number) const {
    const auto start = std::ranges::lower_bound(starts_, date_number);
    require(start != starts_.end() && *start == date_number, "a period is named before the ledger is summed");
    return start - starts_.begin();
}

// Any period whose bounds are both starts will do: after January and February were named, January
// to February can be asked for too. A period that ends before it starts gives an empty sum.
Movement LedgerSums::of(const Account& account, Period period) const {
    Movement sum;
    if (period.start > period.end)
        return sum;
    const std::size_t end = bucket_starting(number_after(period.end));
    for (std::size_t bucket = bucket_starting(period.start.number()); bucket < end; ++bucket)
        sum += buckets_[chart_.position_of(account) * starts_.size() + bucket];
    return sum;
}

Money LedgerSums::profit(Period period) const {
    Money profit;
    for (const Account& account : chart_)
        if (account.is_profit_and_loss())
            profit -= of(account, period).net();
    return profit;
}

} // namespace tavo
