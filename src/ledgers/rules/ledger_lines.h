// The ordered read of voucher lines on which every ledger, listing and enquiry stands: one pass over Gl
// picks the lines and sums what each account brings forward.
//
//     const LedgerLines lines{books, {.accounts = accounts_in(range), .period = period}};
//     for (const AccountLines& each : lines.by_account())
//         for (const LedgerLine& line : each.lines) ...
#pragma once

#include "gl_lib/voucher_key.h"
#include "ledgers/rules/ranges.h"
#include "statements/rules/financial_year.h"

#include <deque>

namespace tavo {

/// One line of Gl in 64 bytes. It points into the LedgerLines that read it. Texts have no trailing blanks.
class LedgerLine {
public:
    /// Where the chart lacks the account, a stand-in that has only its number.
    const Account& account() const { return *account_; }
    bool is_in_chart() const { return is_in_chart_; }
    std::string_view j_code() const { return *j_code_; }
    std::string_view docno() const { return {texts_, docno_size_}; }
    std::string_view tr_desc() const { return {texts_ + docno_size_, tr_desc_size_}; }
    std::string_view ana_code() const { return {texts_ + docno_size_ + tr_desc_size_, ana_code_size_}; }
    VoucherKey voucher() const { return {*j_code_, j_no}; }
    /// Also right for a line that another program wrote with both sides.
    Money net() const { return debit - credit; }

    Money debit;
    Money credit;
    Date tr_date;
    Date due_date;
    std::int32_t j_no;
    RowNumber row;
    std::int16_t item_no;

private:
    friend class LedgerLines;

    bool is_in_chart_;
    std::uint8_t docno_size_;
    std::uint8_t tr_desc_size_;
    std::uint8_t ana_code_size_;
    const Account* account_;
    const std::string* j_code_;
    const char* texts_;
};

using Lines = std::span<const LedgerLine>;

/// Lines that tie go by journal code, voucher number and `item_no`.
enum class LineOrder {
    account_date,
    /// Then by the voucher's reference as text, so that JV-10 comes before JV-9.
    account_date_reference,
    account_document_date,
    /// Then by due date, the latest first.
    account_document_date_due,
    document_account_date,
    date,
    journal_date,
};

using AccountTest = std::function<bool(const Account&)>;

inline AccountTest accounts_in(TextRange range) {
    return [range = std::move(range)](const Account& account) { return range.contains(account.acc_no); };
}

struct LineQuery {
    /// Asked once for each account.
    AccountTest accounts = accounts_in({});
    /// Whether lines count whose account is missing from the chart.
    bool outside_chart = false;
    Period period = all_dates;
    /// Only bears on what is brought forward.
    YearStart year_start;
    /// A further test of the period's lines.
    std::function<bool(const Gl&, const Row&)> where;
    LineOrder order = LineOrder::account_date;
};

struct AccountLines {
    const Account& account;
    /// The balance at the start of the period, positive for a debit.
    Money brought_forward;
    Lines lines;
};

class LedgerLines {
public:
    /// Reads the chart and the ledger as of one moment.
    LedgerLines(Books& books, const LineQuery& query) : LedgerLines(books, Reading{books}, query) {}
    LedgerLines(const LedgerLines&) = delete;
    LedgerLines& operator=(const LedgerLines&) = delete;

    Lines all() const { return lines_; }
    /// Every account of the chart that the query takes, also one without lines. For the orders that begin
    /// with the account, and only lines of the chart.
    std::vector<AccountLines> by_account() const;

private:
    struct Taken {
        bool is_taken;
        Period brought_forward_period;
        Money brought_forward;
    };

    LedgerLines(Books& books, const Reading&, const LineQuery& query);
    void read(const Gl& gl, const Row& row, const LineQuery& query);
    void keep(const Gl& gl, const Row& row, const Account& account, bool is_in_chart);
    const Account& stand_in(std::string_view acc_no);
    void sort(LineOrder order);

    Chart chart_;
    std::vector<Taken> taken_; // by position in the chart
    std::map<std::string, Account, std::less<>> stand_ins_;
    std::set<std::string, std::less<>> j_codes_;
    /// Blocks that never grow beyond their first capacity, so that lines can point into them.
    std::deque<std::string> texts_;
    std::vector<LedgerLine> lines_;
};

/// The lines of one account, whether or not the chart has it.
LineQuery lines_of_account(std::string_view acc_no, Period period);

Movement sum_of(Lines lines);

/// The stretches of neighbouring lines for which `key` gives the same: `runs_of(lines, &LedgerLine::docno)`.
template <class KeyOf>
std::vector<Lines> runs_of(Lines lines, KeyOf key) {
    std::vector<Lines> runs;
    for (auto start = lines.begin(); start != lines.end();) {
        const auto value = std::invoke(key, *start);
        const auto end = std::find_if(
            start + 1, lines.end(), [&](const LedgerLine& line) { return std::invoke(key, line) != value; });
        runs.emplace_back(start, end);
        start = end;
    }
    return runs;
}

inline std::vector<Lines> runs_of_accounts(Lines lines) {
    return runs_of(lines, [](const LedgerLine& line) { return &line.account(); });
}

} // namespace tavo
