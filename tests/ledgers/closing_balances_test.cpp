/*
 * Compares the closing balance of every account across all the reports and enquiries that compute
 * it. The trial balance serves as the yardstick, and each other result is reduced to a map from
 * account to amount so that they can be compared whole. The books are filled from a fixed seed and
 * then given irregular lines, so agreement has to hold for data the program itself might not
 * write.
 */
#include "ledgers/rules/account_balances.h"
#include "ledgers/rules/account_documents.h"
#include "ledgers/rules/account_movements.h"
#include "ledgers/rules/general_ledger.h"
#include "ledgers/rules/monthly_statement.h"
#include "statements/rules/trial_balance.h"
#include "support/random_books.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using Balances = std::map<std::string, Money, std::less<>>;

/// Each account's amount on the last of its rows that `counts`.
template <class Rows>
Balances last_of(const Rows& rows, MoneyColumn amount, const std::function<bool(std::size_t)>& counts = {}) {
    // Later rows overwrite earlier ones, so an account with running balances 5.00 and then 8.00
    // ends at 8.00. Rows without an account are skipped, and an empty `counts` accepts every row.
    Balances balances;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (!rows.is_null(row, rows.acc_no) && (!counts || counts(row)))
            balances[std::string{rows.get(row, rows.acc_no)}] = rows.get(row, amount);
    return balances;
}

Balances of_trial_balance(Books& books, Period period, YearStart year_start) {
    const TrialBalance rows = trial_balance(books, {period, year_start});
    Balances listed = last_of(rows, rows.cf_balance);
    // Going through the chart gives every account an entry. The comparisons depend on this,
    // because the ledger and the enquiry list accounts that the trial balance leaves out.
    Balances balances;
    for (const Account& account : Chart{books})
        balances[account.acc_no] = listed[account.acc_no]; // an account that is not listed stands at zero
    return balances;
}

Balances of_ledger(Books& books, Period period, YearStart year_start, LedgerType type) {
    const GeneralLedger rows =
        general_ledger(books, {{}, period, year_start, type, true, true, true}).value();
    return last_of(rows, rows.balance);
}

/// As another program may write them: now and then a line with both sides, or with neither.
void write_as_another_program(Books& books) {
    Transaction write{books};
    Gl& gl = books.gl();
    // Touches rows 1, 24, 47 and so on. Row 24 is divisible by 3 and loses both amounts; row 1
    // gains 12.34 debit and 56.78 credit, which moves its account by -44.44. The ledger no longer
    // balances as a whole, which does not matter when reports are compared with each other.
    for (RowNumber row = 1; row <= gl.row_count(); row += 23) {
        Record line = gl.read(row);
        if (row % 3 == 0)
            line.set(gl.debit, Money{}).set(gl.credit, Money{});
        else
            line.set(gl.debit, line[gl.debit] + 12.34_money).set(gl.credit, line[gl.credit] + 56.78_money);
        write.update(line);
    }
    write.commit();
}

Money sum_of_documents(Books& books, const std::string& acc_no, Date period_end) {
    const AccountDocuments rows = account_documents(books, acc_no, period_end);
    Money sum;
    for (std::size_t row = 0; row < rows.size(); ++row)
        sum += rows.get(row, rows.balance);
    return sum;
}

class ClosingBalances : public testing::TestWithParam<unsigned> {};

TEST_P(ClosingBalances, AgreeEverywhere) {
    TestBooks books;
    RootTables root{TAVO_BUILD_DIR "/program"};
    fill_at_random(books, GetParam(), 600);
    write_as_another_program(books);
    // The seed also moves the first day, from 2 to 4 March, so that the period starts inside a
    // month.
    const Period period{{2023, 3, 1 + static_cast<int>(GetParam())}, {2023, 9, 30}};

    for (const YearStart year_start : {YearStart{}, YearStart{Date{2023, 1, 1}}}) {
        const Balances expected = of_trial_balance(books, period, year_start);
        EXPECT_EQ(of_ledger(books, period, year_start, LedgerType::by_date), expected);
        EXPECT_EQ(of_ledger(books, period, year_start, LedgerType::by_document), expected);
        const Balances summary = of_ledger(books, period, year_start, LedgerType::document_summary);
        EXPECT_GT(summary.size(), 30);
        // The summary lists fewer accounts, so it has to be a subset, each with the same amount.
        // Both maps are sorted, as std::ranges::includes requires, and the count above keeps an
        // empty summary from passing.
        EXPECT_TRUE(std::ranges::includes(expected, summary));
    }

    const Balances expected = of_trial_balance(books, period, {});
    const MonthlyStatement month = monthly_statement(books, {{}, period}).value();
    // Only rows with a bf_ttl count here; the last of them for an account carries its closing
    // balance.
    EXPECT_EQ(
        last_of(month, month.balance, [&](std::size_t row) { return !month.is_null(row, month.bf_ttl); }),
        expected);

    const AccountBalances enquiry = account_balances(books, root, period.end);
    // Stops the test if the sizes differ, because the loop looks up every account with at(), which
    // throws on an unknown one.
    ASSERT_EQ(enquiry.size(), expected.size());
    for (std::size_t row = 0; row < enquiry.size(); ++row) {
        const std::string acc_no{enquiry.get(row, enquiry.acc_no)};
        EXPECT_EQ(enquiry.balance(row), expected.at(acc_no));
        // The enquiries take just an end date, so they must reach the same figure by adding up all
        // lines from the beginning.
        EXPECT_EQ(account_movements(books, acc_no, period.end).closing_balance(), expected.at(acc_no));
        EXPECT_EQ(balance_of(books, acc_no, up_to(period.end)), expected.at(acc_no));
        EXPECT_EQ(sum_of_documents(books, acc_no, period.end), expected.at(acc_no));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClosingBalances, testing::Values(1, 2, 3));

} // namespace
} // namespace tavo
