/*
 * Works out which ledger periods make up the brought-forward figures, with the labels and the
 * permitted start dates that go with them.
 */
#include "statements/rules/financial_year.h"

namespace tavo {

Period brought_forward_period(const Account& account, Date start, YearStart year_start) {
    Period period = before(start);
    // With a year from 1 April 2024 and a start of 1 July, a profit-and-loss account brings
    // forward April to June, another account everything before July.
    if (year_start && account.is_profit_and_loss())
        period.start = std::max(period.start, *year_start);
    return period;
}

std::vector<Period> periods_to_sum(Period period, YearStart year_start) {
    // Without a financial year the second period runs from the empty date, just as get_profit_loss
    // asks for it.
    const Date first = year_start.value_or(Date{});
    return {before(first), {first, period.end}, before(period.start), period};
}

Money get_balance(const LedgerSums& sums, const Account& account, Date start, YearStart year_start) {
    return sums.of(account, brought_forward_period(account, start, year_start)).net();
}

Money get_profit_loss_bf(const LedgerSums& sums, Date year_start) {
    return sums.profit(before(year_start));
}

Money get_profit_loss(const LedgerSums& sums, Date as_at, YearStart year_start) {
    return sums.profit({year_start.value_or(Date{}), as_at});
}

QString profit_to_label(Date last, const Locale& locale) {
    return locale(Text{"PROFIT & LOSS A/C - B/F to ", "損益賬-承前期至", "损益账-承前期至"}) + locale(last);
}

QString profit_of_year_label(Period year, const Locale& locale) {
    return locale(Text{"PROFIT & LOSS A/C From %1 to %2", "損益賬-由%1 至 %2", "损益账-由%1 至 %2"})
        .arg(locale(year.start), locale(year.end));
}

YearStartWindow year_start_window(Period period) {
    // For a period ending on 31 December 2023 this is 31 December 2022.
    const Date earliest = period.end.plus_days(-365);
    return {{earliest, period.start}, earliest};
}

YearStartWindow year_start_window(Date as_at) {
    // Both ends count: 364 days before 31 December 2023 is 1 January, which makes a full year.
    const Date latest = as_at.plus_days(-364);
    return {up_to(latest), latest};
}

QString rep_fysa_con(YearStart year_start, const Locale& locale) {
    constexpr Text caption{"Financial Year Start At: ", "會計年度開始日期: ", "会计年度开始日期: "};
    return year_start ? locale(caption) + locale(*year_start) : QString{};
}

} // namespace tavo
