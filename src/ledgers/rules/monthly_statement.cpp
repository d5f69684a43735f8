/*
 * Builds the monthly statement as a flat set of rows, in which line_type marks the rules and
 * totals. LedgerLines supplies each account's lines by document and date, and monthly_statement
 * decides which accounts to show. add_account writes one account's block, and the grand total sums
 * the shown accounts only. Rows are printed in the order they are added, so the order of the calls
 * is the order on paper.
 */
#include "ledgers/rules/monthly_statement.h"

namespace tavo {
namespace {

constexpr Decimal single_rule{10, 1};
constexpr Decimal total_row{15, 1};
constexpr Decimal double_rule{20, 1};
/// Of an account: the balance brought forward, and the total between its rules.
constexpr std::size_t rows_besides_lines = 4;

// Lines with zero on both sides are dropped, so an account that has only such lines counts as one
// without movement.
bool has_amount(const Gl& gl, const Row& line) {
    return !line[gl.debit].is_zero() || !line[gl.credit].is_zero();
}

ResultSet::RowWriter with_amounts(const MonthlyStatement& rows, ResultSet::RowWriter row, const Movement& sum,
                                  Money balance) {
    return row.set(rows.debit, sum.debit).set(rows.credit, sum.credit).set(rows.balance, balance);
}

void add_account(MonthlyStatement& rows, const AccountLines& account, const Movement& sum,
                 const Locale& locale) {
    const Money closing = account.brought_forward + sum.net();
    // Every row of the account goes through here, rules included, so all of them carry its number
    // and the same flags.
    const auto add = [&] {
        const ResultSet::RowWriter row = rows.add().set(rows.acc_no, account.account.acc_no);
        if (closing.is_zero())
            row.set(rows.is_zerobal, true);
        return account.lines.empty() ? row.set(rows.is_nomov, true) : row;
    };

    with_amounts(rows, add(), {}, account.brought_forward)
        .set(rows.acc_name, account.account.acc_name)
        .set(rows.bf_ttl, locale(ledger_caption::chr_bf))
        .set(rows.crdr_str, dr_cr(account.brought_forward));
    if (account.lines.empty()) {
        with_amounts(rows, add(), {}, {});
        return;
    }

    // The lines are sorted by account and then document, so each document forms a single run.
    for (const Lines document : runs_of(account.lines, &LedgerLine::docno)) {
        for (const LedgerLine& line : document)
            add()
                .set(rows.acc_name, account.account.acc_name)
                .set(rows.tr_date, line.tr_date)
                .set(rows.docno, line.docno())
                .set(rows.tr_desc, line.tr_desc())
                .set(rows.debit, line.debit)
                .set(rows.credit, line.credit);
        if (!document.front().docno().empty()) {
            const Money net = sum_of(document).net();
            // The document's net goes on its last line, the row just added. Debit 100 and credit
            // 30 put 70 and "Dr" there. Lines without a document number get no net.
            rows.edit(rows.size() - 1).set(rows.balance, net).set(rows.crdr_str, dr_cr(net));
        }
    }

    add().set(rows.line_type, single_rule);
    with_amounts(rows, add(), sum, closing)
        .set(rows.line_type, total_row)
        .set(rows.bf_ttl, locale(ledger_caption::chr_tr_total))
        .set(rows.crdr_str, dr_cr(closing));
    add().set(rows.line_type, single_rule);
}

void add_grand_total(MonthlyStatement& rows, const Locale& locale) {
    rows.add().set(rows.line_type, single_rule);
    with_amounts(rows, rows.add(), rows.grand_total, {})
        .set(rows.line_type, total_row)
        .set(rows.bf_ttl, locale(ledger_caption::chr_grand_total));
    rows.add().set(rows.line_type, double_rule);
}

} // namespace

std::optional<MonthlyStatement> monthly_statement(Books& books, const MonthlyCriteria& criteria,
                                                  const Locale& locale, const Progress& progress) {
    // Accounts outside the chart stay excluded and the order begins with the account, as
    // by_account requires.
    const LedgerLines lines{books,
                            {.accounts = accounts_in(criteria.accounts),
                             .period = criteria.period,
                             .where = has_amount,
                             .order = LineOrder::account_document_date}};
    const std::vector<AccountLines> accounts = lines.by_account();
    if (accounts.empty())
        return std::nullopt;

    MonthlyStatement rows{books, locale};
    rows.reserve(lines.all().size() + rows_besides_lines * (accounts.size() + 1));
    std::size_t done = 0;
    for (const AccountLines& account : accounts) {
        const Movement sum = sum_of(account.lines);
        const bool closes_at_zero = (account.brought_forward + sum.net()).is_zero();
        // An account that closes other than at zero is always shown. One with 50 brought forward
        // and a credit of 50 needs zero_balance, and one at zero without lines needs no_movement
        // as well.
        if (!closes_at_zero || (criteria.zero_balance && (sum.lines > 0 || criteria.no_movement))) {
            add_account(rows, account, sum, locale);
            rows.grand_total += sum;
        }
        // Each account counts as one step besides its lines, so accounts without lines also move
        // the progress on and the last step reaches the total.
        progress.step(done += account.lines.size() + 1, lines.all().size() + accounts.size());
    }
    if (!criteria.new_page)
        add_grand_total(rows, locale);
    return rows;
}

} // namespace tavo
