/*
 * Turns the movements of capital, reserves and profit into rows, period by period. One LedgerSums
 * covers the time before the first year and the years themselves; whole_change reads a period's
 * row from it, while changes_one_by_one scans the ledger again for single lines. Both paths end in
 * EquityRows::add_change, which keeps the totals, so the order of its calls decides the running
 * total.
 */
#include "statements/rules/changes_in_equity.h"

namespace tavo {
namespace {

/// Null for an account that is neither capital nor a reserve.
Money Equity::*column_of(const Account& account) {
    if (account.acc_type == "CAPITAL")
        return &Equity::share_cap;
    if (account.acc_type == "RESERVES")
        return account.group3 == "RETAINED" ? &Equity::resrv_dis : &Equity::resrv_oth;
    return nullptr;
}

struct Change {
    Equity amounts;
    Date tr_date;
    std::string acc_no;
    std::string tr_desc;
};

// Profit counts as retained, beside the movements of the accounts. A net is positive for a debit,
// so it is subtracted: a reserve credited 500 and debited 200 has a net of -300 and adds 300.
Change whole_change(const LedgerSums& sums, Period period) {
    Equity amounts{.resrv_dis = sums.profit(period)};
    for (const Account& account : sums.chart())
        if (const auto column = column_of(account))
            amounts.*column -= sums.of(account, period).net();
    return {amounts};
}

/// The lines of capital and reserves, and each year's profit on its last day; by date and account.
std::vector<Change> changes_one_by_one(Books& books, const LedgerSums& sums, std::span<const Period> years,
                                       const Locale& locale) {
    std::vector<Change> changes;
    // The range below needs a first and a last year; there are none when to_year is not after
    // from_year.
    if (years.empty())
        return changes;
    const std::string profit_label = locale.encode(locale(Text{"Profit & Loss Account", "收益表"}));
    // The empty account number sorts a year's profit ahead of the account lines of the same day.
    for (const Period year : years)
        changes.push_back({{.resrv_dis = sums.profit(year)}, year.end, {}, profit_label});

    const Period range{years.front().start, years.back().end};
    Gl& gl = books.gl();
    gl.scan([&](const Row& line) {
        const Account* account =
            range.contains(line[gl.tr_date]) ? sums.chart().find(line[gl.acc_no]) : nullptr;
        if (const auto column = account ? column_of(*account) : nullptr) {
            changes.push_back({{}, line[gl.tr_date], account->acc_no, std::string{line[gl.tr_desc]}});
            changes.back().amounts.*column = line[gl.credit] - line[gl.debit];
        }
    });
    // Stable, so that lines of one account on one day keep the order of the scan.
    std::ranges::stable_sort(changes, {},
                             [](const Change& change) { return std::tie(change.tr_date, change.acc_no); });
    return changes;
}

class EquityRows : public ResultSet {
public:
    EquityRows(const Locale& locale, bool detail) : ResultSet(locale.code_page), locale_(locale) {
        text("co_name", 60);
        text("rep_name", 40);
        period_st_ = text("period_st", 10);
        period_ed_ = text("period_ed", 10);
        if (detail)
            detail_ = {date("tr_date"), text("acc_no", 20), text("tr_desc", 240)};
        share_cap_ = money("share_cap", 17);
        resrv_dis_ = money("resrv_dis", 17);
        resrv_oth_ = money("resrv_oth", 17);
        ttl_amt_ = money("ttl_amt", 17);
    }

    // The totals are raised first because a detail row shows the balance after its change: 1000
    // followed by 200 gives 1000 and 1200. Without detail the two rows show 1000 and 200.
    void add_change(Period period, const Change& change) {
        const Equity& amounts = change.amounts;
        totals.share_cap += amounts.share_cap;
        totals.resrv_dis += amounts.resrv_dis;
        totals.resrv_oth += amounts.resrv_oth;

        constexpr Text opening{"Corperate", "公司成立"};
        const RowWriter row =
            add()
                .set(period_st_, period.start.empty() ? locale_(opening) : locale_(period.start))
                .set(period_ed_, locale_(period.end))
                .set(share_cap_, amounts.share_cap)
                .set(resrv_dis_, amounts.resrv_dis)
                .set(resrv_oth_, amounts.resrv_oth)
                .set(ttl_amt_, detail_ ? totals.total() : amounts.total());
        if (detail_)
            row.set(detail_->tr_date, change.tr_date)
                .set(detail_->acc_no, change.acc_no)
                .set(detail_->tr_desc, change.tr_desc);
    }

    Equity totals;

private:
    struct DetailColumns {
        DateColumn tr_date;
        TextColumn acc_no;
        TextColumn tr_desc;
    };

    Locale locale_;
    TextColumn period_st_{}, period_ed_{};
    std::optional<DetailColumns> detail_;
    MoneyColumn share_cap_{}, resrv_dis_{}, resrv_oth_{}, ttl_amt_{};
};

} // namespace

// The last year is exclusive, so a period within one calendar year needs the next one: January to
// December 2023 gives 2023 and 2024. April 2023 to March 2024 gives the same pair without the
// addition.
EquityCriteria proposed_equity_criteria(Period accounting_period) {
    const auto [start, end] = accounting_period;
    return {start.year(), end.year() + (end.year() == start.year() ? 1 : 0), start.month(), start.day()};
}

ChangesInEquity changes_in_equity(Books& books, const EquityCriteria& criteria, const Locale& locale,
                                  const Progress& progress) {
    std::vector periods{before(criteria.year_start(criteria.from_year))};
    // Ending on the day before the next start leaves no gap between years, even where the day is
    // clamped.
    for (int year = criteria.from_year; year < criteria.to_year; ++year)
        periods.push_back({criteria.year_start(year), criteria.year_start(year + 1).plus_days(-1)});
    // Taken once the vector is full, since growth could move the periods that the span points to.
    const std::span years = std::span{periods}.subspan(1);

    const Reading reading{books};
    const LedgerSums sums{books, periods, progress};
    EquityRows rows{locale, criteria.detail};
    rows.add_change(periods.front(), whole_change(sums, periods.front()));
    if (criteria.detail) {
        // A line belongs to the first year that ends on or after its date, and the changes all lie
        // within the years, so one is found. With years ending on 31 March, a line of 1 April 2023
        // goes to the year ending in 2024.
        for (const Change& change : changes_one_by_one(books, sums, years, locale))
            rows.add_change(*std::ranges::lower_bound(years, change.tr_date, {}, &Period::end), change);
    } else {
        for (const Period year : years)
            rows.add_change(year, whole_change(sums, year));
    }
    const Equity totals = rows.totals;
    return {std::move(rows), totals};
}

} // namespace tavo
