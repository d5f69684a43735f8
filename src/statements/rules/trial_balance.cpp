/*
 * Lists accounts with their opening balance, period movement and closing balance. The ledger is
 * summed for all the periods needed, and each account's figures are read from those sums into a
 * list. With a financial year, a line for earlier profit or loss is slipped in, and the list is
 * then written out and totalled in one pass.
 */
#include "statements/rules/trial_balance.h"

namespace tavo {
namespace {

constexpr Decimal totals_row{5, 1};
constexpr Decimal single_rule{1};
constexpr Decimal double_rule{2};

struct Figures {
    Money brought_forward;
    Movement period;
};

// `account` points to an account kept elsewhere, in the chart or in the local `retained`, so these
// have to outlive the writing of the rows.
struct Entry {
    const Account* account;
    Figures figures;
};

void put(const TrialBalance& rows, ResultSet::RowWriter row, const Figures& figures) {
    row.set(rows.bf_balance, figures.brought_forward)
        .set(rows.pd_balance, figures.period.net())
        .set(rows.pd_debit, figures.period.debit)
        .set(rows.pd_credit, figures.period.credit)
        .set(rows.cf_balance, figures.brought_forward + figures.period.net());
}

void write(TrialBalance& rows, const std::vector<Entry>& entries, const Locale& locale) {
    Figures total;
    for (const auto& [account, figures] : entries) {
        // The test is on the net movement, so an account with nothing brought forward whose debits
        // and credits cancel out is not listed, and its debits and credits stay out of the total
        // row too.
        if (figures.brought_forward.is_zero() && figures.period.net().is_zero())
            continue;
        const auto row = rows.add()
                             .set(rows.acc_no, account->acc_no)
                             .set(rows.acc_name, account->acc_name)
                             .set(rows.acc_type, account->acc_type);
        put(rows, row, figures);
        total.brought_forward += figures.brought_forward;
        total.period += figures.period;
    }
    rows.add().set(rows.line_type, single_rule);
    put(rows, rows.add().set(rows.acc_type, locale(trial_balance_total)).set(rows.line_type, totals_row),
        total);
    rows.add().set(rows.line_type, double_rule);
}

} // namespace

TrialBalance trial_balance(Books& books, const TrialBalanceCriteria& criteria, const Locale& locale,
                           const Progress& progress) {
    const auto& [period, year_start] = criteria;
    const LedgerSums sums{books, periods_to_sum(period, year_start), progress};

    std::vector<Entry> entries;
    for (const Account& account : sums.chart())
        entries.push_back(
            {&account, {get_balance(sums, account, period.start, year_start), sums.of(account, period)}});

    // What the profit-and-loss accounts leave behind at the year's start. A real "4XXX" stays apart from it.
    Account retained{.acc_no = "4XXX", .acc_type = "RESERVES"};
    if (year_start) {
        retained.acc_name = locale.encode(profit_to_label(year_start->plus_days(-1), locale));
        const auto order = [](const Account* account) {
            return std::tie(account->acc_no, account->acc_name);
        };
        // Stopping at the first greater entry relies on the chart being in this same order. With
        // no greater entry the line goes at the end.
        const auto place = std::ranges::find_if(
            entries, [&](const Entry& entry) { return order(entry.account) > order(&retained); });
        entries.insert(place, {&retained, {-get_profit_loss_bf(sums, *year_start)}});
    }

    TrialBalance rows{locale.code_page, books.gl().widths().acc_no};
    // Accounts that are all zero still produce the rules and a total row; only an empty list gives
    // no rows.
    if (!entries.empty())
        write(rows, entries, locale);
    return rows;
}

} // namespace tavo
