// On random books, every statement agrees with sums made here line by line, and with the other statements.
#include "statements/rules/balance_sheet.h"
#include "statements/rules/changes_in_equity.h"
#include "statements/rules/profit_and_loss.h"
#include "statements/rules/trial_balance.h"
#include "statements/rules/twelve_columns.h"
#include "support/random_books.h"
#include "support/test_books.h"

#include <random>

namespace tavo {
namespace {

using Balances = std::map<std::string, Money>;
using Types = std::set<std::string>;

const Types assets{"FA", "INVEST", "INTASS", "OTHASS", "CA"};
const Types liabilities{"CL", "LL"};
const Types equity{"CAPITAL", "RESERVES"};
const Types income{"SALES", "OTH_INC"};
const Types costs{"COS", "DISTCOST", "ADMINEXP", "OPEXP", "FINCOST", "TAX"};

// Both sets are taken by value, so merge empties a copy and the named sets stay whole.
Types operator+(Types left, Types right) {
    left.merge(right);
    return left;
}

// EXP counts as profit in the trial balance checks only; the profit and loss checks use income and
// costs without it. The line must stay below the sets it is built from.
const Types profit_types = income + costs + Types{"EXP"};

Money cell(const ResultSet& rows, std::size_t row, const std::string& column) {
    return rows.get(row, MoneyColumn{rows.column(column)});
}

/// The amounts of the real accounts, where they are not zero.
Balances listed(const ResultSet& rows, const std::string& column) {
    // Computed lines have no account, or one that starts with an underscore such as the profit
    // rows, and are passed over. An account that stands on several rows is added up.
    Balances balances;
    for (std::size_t row = 0; row < rows.size(); ++row)
        if (const std::string acc_no{rows.get(row, TextColumn{rows.column("acc_no")})};
            !acc_no.empty() && acc_no[0] != '_' && !cell(rows, row, column).is_zero())
            balances[acc_no] += cell(rows, row, column);
    return balances;
}

// The first caption with this beginning counts, so "NET ASSETS" finds the line on both kinds of
// balance sheet, whether or not "/ (LIABILITIES)" follows. Capitals matter: "NET" does not find
// "Net Profit".
Money captioned(const ResultSet& rows, const std::string& start, const std::string& column) {
    const std::vector<std::string> captions = rows_of(rows, {"actype_des"});
    const auto row =
        std::ranges::find_if(captions, [&](const auto& text) { return text.starts_with(start); });
    EXPECT_NE(row, captions.end()) << start;
    return cell(rows, row - captions.begin(), column);
}

// The parameter seeds the books as well as the dates, so a failing case can be run again with the
// same data.
class StatementsAgree : public testing::TestWithParam<unsigned> {
protected:
    StatementsAgree() {
        fill_at_random(books, GetParam(), 400);
        ChtAcc& chart = books.chtacc();
        chart.scan([&](const Row& row) { types[std::string{row[chart.acc_no]}] = row[chart.acc_type]; });
        std::mt19937 random{GetParam()};
        // The period starts up to 499 days after 1 June 2022 and ends 100 to 299 days later. The
        // year starts 0 to 59 days before the period; the draw is unsigned, so it is cast before
        // the minus sign.
        period.start = Date{2022, 6, 1}.plus_days(random() % 500);
        period.end = period.start.plus_days(100 + random() % 200);
        year_start = period.start.plus_days(-static_cast<int>(random() % 60));
    }

    /// The balances that are not zero: debits positive for the first types, credits for the second.
    Balances naive(Period days, const Types& debit_types, const Types& credit_types = {}) {
        // Each account is summed on its own, without the statements' code. A creditor of 300.00
        // has the balance -300.00 and is turned to 300.00 when its type is among the credit types.
        // Accounts of other types are left out.
        Balances balances;
        for (const auto& [acc_no, type] : types) {
            const Money balance = balance_of(books, acc_no, days);
            if (!balance.is_zero() && (debit_types + credit_types).contains(type))
                balances[acc_no] = debit_types.contains(type) ? balance : -balance;
        }
        return balances;
    }

    // Debit balances count as negative here. Assets of 1,944.50 and liabilities of 300.00 give
    // -1,644.50, which is why net worth is taken with a minus sign below.
    Money naive_credit(Period days, const Types& of) {
        Money sum;
        for (const auto& [acc_no, balance] : naive(days, {}, of))
            sum += balance;
        return sum;
    }

    TestBooks books;
    std::map<std::string, std::string> types;
    Period period;
    Date year_start;
};

} // namespace

TEST_P(StatementsAgree, TrialBalance) {
    const Types sheet_types = assets + liabilities + equity;
    const TrialBalance plain = trial_balance(books, {period});
    EXPECT_EQ(listed(plain, "bf_balance"), naive(before(period.start), sheet_types + profit_types));
    EXPECT_EQ(listed(plain, "pd_balance"), naive(period, sheet_types + profit_types));
    // What one period carries forward must be what a trial balance starting the next day brings
    // forward.
    EXPECT_EQ(listed(plain, "cf_balance"),
              listed(trial_balance(books, {{period.end.plus_days(1), random_years.end}}), "bf_balance"));

    const TrialBalance of_year = trial_balance(books, {period, year_start});
    Balances brought_forward = naive(before(period.start), sheet_types);
    // With a year start, profit accounts begin again at that date. merge does not add amounts, but
    // an account has one type and so stands in only one of the two maps.
    brought_forward.merge(naive({year_start, period.start.plus_days(-1)}, profit_types));
    // Profit from before the year is gathered on 4XXX. The column shows debits as positive, so an
    // earlier profit of 200.00 stands there as -200.00.
    brought_forward["4XXX"] = -naive_credit(before(year_start), profit_types);
    EXPECT_EQ(listed(of_year, "bf_balance"), brought_forward);

    for (const TrialBalance* rows : {&plain, &of_year}) {
        // The totals stand in the last row but one. Each voucher balances, so the three balance
        // columns must come to zero.
        const std::size_t total = rows->size() - 2;
        EXPECT_EQ(rows_of(*rows, {"bf_balance", "pd_balance", "cf_balance"})[total], "0.00|0.00|0.00");
        EXPECT_EQ(cell(*rows, total, "pd_debit"), cell(*rows, total, "pd_credit"));
    }
}

TEST_P(StatementsAgree, BalanceSheetsAndEquity) {
    const auto net_worth = [&](Date as_at) { return -naive_credit(up_to(as_at), assets + liabilities); };
    const Money worth = net_worth(period.end);
    EXPECT_EQ(listed(balance_sheet(books, {period.end}), "balance"),
              naive(up_to(period.end), assets, liabilities + equity));
    // The four bits of the counter go through all combinations of the year start and three
    // switches; 5, for example, sets the year start and the second switch. None of them may move
    // the totals.
    for (int options = 0; options < 16; ++options) {
        const YearStart year = options & 1 ? YearStart{period.end.plus_days(-364)} : std::nullopt;
        const ResultSet sheet = balance_sheet(
            books, {period.end, year, (options & 2) != 0, (options & 4) != 0, (options & 8) != 0});
        EXPECT_EQ(captioned(sheet, "CURRENT NET", "ttl_amt"), -naive_credit(up_to(period.end), {"CA", "CL"}));
        EXPECT_EQ(captioned(sheet, "NET ASSETS", "ttl_amt"), worth);
        EXPECT_EQ(cell(sheet, sheet.size() - 2, "ttl_amt"), worth) << "capital and reserves";
    }

    const ResultSet two = balance_sheet_at_two_dates(books, {period.end, period.start});
    // The columns of the second date have the same names with a 2 added, such as balance2.
    for (const auto& [suffix, as_at] : {std::pair<std::string, Date>{"", period.end}, {"2", period.start}}) {
        EXPECT_EQ(listed(two, "balance" + suffix), naive(up_to(as_at), assets, liabilities + equity));
        EXPECT_EQ(captioned(two, "NET ASSETS", "ttl_amt" + suffix), net_worth(as_at));
        EXPECT_EQ(cell(two, two.size() - 2, "ttl_amt" + suffix), net_worth(as_at));
    }

    // The date passed is the day after the period, while the totals are compared with balances up
    // to its last day: the end date itself is not included.
    const Date next = period.end.plus_days(1);
    for (const bool detail : {false, true}) {
        const Equity totals =
            changes_in_equity(books, {2022, next.year(), next.month(), next.day(), detail}).totals;
        EXPECT_EQ(totals.share_cap, naive_credit(up_to(period.end), {"CAPITAL"}));
        EXPECT_EQ(totals.total(), worth);
    }
}

TEST_P(StatementsAgree, ProfitAndLossInOneColumnAndInTwelve) {
    const ResultSet single = profit_and_loss(books, {period});
    EXPECT_EQ(listed(single, "amount"), naive(period, costs, income));
    EXPECT_EQ(captioned(single, "GROSS", "ttl_amt"), naive_credit(period, {"SALES", "COS"}));
    EXPECT_EQ(captioned(single, "NET", "ttl_amt"), naive_credit(period, income + costs));

    const std::vector<Period> months = TwelveColumnsCriteria{period}.columns();
    const ResultSet twelve = profit_and_loss_in_columns(books, {period});
    EXPECT_EQ(listed(twelve, "amount"), listed(single, "amount"));
    EXPECT_EQ(captioned(twelve, "Net Profit", "amount"), captioned(single, "NET", "ttl_amt"));
    // months counts from 0 and the columns from 1, so months[1] belongs to amt_2.
    EXPECT_EQ(listed(twelve, "amt_2"), naive(months[1], costs, income));
    for (std::size_t row = 0; row < twelve.size(); ++row) {
        Money across;
        for (int column = 1; column <= 12; ++column)
            across += cell(twelve, row, "amt_" + std::to_string(column));
        // This holds for headings and totals too, not only for the rows of accounts.
        EXPECT_EQ(across, cell(twelve, row, "amount")) << "row " << row;
    }
}

// The upper end is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, StatementsAgree, testing::Range(1U, 5U));

} // namespace tavo
