/*
 * Writes the general ledger account by account, as one row for each line or one for each document.
 * The criteria's type picks the order of the lines, is_kept decides from movement and closing
 * balance whether an account appears, and an AccountWriter adds its rows. The writer is made anew
 * for each account, because its running balance starts from what that account brings forward.
 */
#include "ledgers/rules/general_ledger.h"

namespace tavo {
namespace {

// The summary needs the lines of a document side by side, since add_documents makes one row from
// each unbroken run.
LineOrder order_of(LedgerType type) {
    return type == LedgerType::by_date       ? LineOrder::account_date
           : type == LedgerType::by_document ? LineOrder::account_document_date
                                             : LineOrder::account_document_date_due;
}

// An account with both movement and a closing balance is always kept; each of the other three
// cases has its own option. One that moved but closed at zero depends on zero_balance.
bool is_kept(const LedgerCriteria& criteria, bool has_moved, bool has_balance) {
    if (has_moved)
        return has_balance || criteria.zero_balance;
    return has_balance ? criteria.no_movement_but_balance : criteria.no_movement_no_balance;
}

/// Writes the rows of one account, keeping its running balance.
class AccountWriter {
public:
    AccountWriter(GeneralLedger& rows, const AccountLines& account, bool has_balance)
        : rows_(rows), account_(account), balance_(account.brought_forward),
          class_(account.lines.empty() ? (has_balance ? rows.xmov_bal : rows.xmov_xbal)
                                       : (has_balance ? rows.mov_bal : rows.mov_xbal)) {}

    void add_lines() {
        for (const LedgerLine& line : account_.lines)
            name_voucher(add(line, line.debit, line.credit), line.j_code(), line.j_no);
        // An account without lines still gets a row, with an empty date and zero amounts, so its
        // balance is what it brought forward.
        if (account_.lines.empty())
            name_voucher(add({}, "", "", {}, {}), "", 0);
    }

    // Debits of 70 and 30 on one document make a single row of 100, with the date and particular
    // of its last line. The voucher columns stay unset, and an account without lines gets no row.
    void add_documents() {
        for (const Lines document : runs_of(account_.lines, &LedgerLine::docno)) {
            const Movement sum = sum_of(document);
            add(document.back(), sum.debit, sum.credit);
        }
    }

private:
    ResultSet::RowWriter add(const LedgerLine& line, Money debit, Money credit) {
        return add(line.tr_date, line.docno(), line.tr_desc(), debit, credit);
    }

    ResultSet::RowWriter add(Date tr_date, std::string_view docno, std::string_view tr_desc, Money debit,
                             Money credit) {
        // Moved before the row is written: with 100 brought forward, a debit of 50 and a credit of
        // 80 show 150 and 70, while open_bal stays 100 on both rows.
        balance_ += debit - credit;
        return rows_.add()
            .set(rows_.acc_no, account_.account.acc_no)
            .set(rows_.acc_name, account_.account.acc_name)
            .set(rows_.tr_date, tr_date)
            .set(rows_.docno, docno)
            .set(rows_.tr_desc, tr_desc)
            .set(rows_.debit, debit)
            .set(rows_.credit, credit)
            .set(rows_.open_bal, account_.brought_forward)
            .set(rows_.balance, balance_)
            .set(rows_.crdr_str, dr_cr(balance_))
            .set(class_, true);
    }

    void name_voucher(ResultSet::RowWriter row, std::string_view j_code, std::int64_t j_no) const {
        row.set(rows_.j_code, j_code).set(rows_.j_no, j_no).set(rows_.bf_ttl, "");
    }

    GeneralLedger& rows_;
    const AccountLines& account_;
    Money balance_;
    LogicalColumn class_;
};

} // namespace

std::optional<GeneralLedger> general_ledger(Books& books, const LedgerCriteria& criteria,
                                            const Locale& locale, const Progress& progress) {
    const LedgerLines lines{books,
                            {.accounts = accounts_in(criteria.accounts),
                             .period = criteria.period,
                             .year_start = criteria.year_start,
                             .order = order_of(criteria.type)}};
    const std::vector<AccountLines> accounts = lines.by_account();
    if (accounts.empty())
        return std::nullopt;

    GeneralLedger rows{books, locale};
    // Enough for every type, as an account has at most one row for each line, or one row when it
    // has none.
    rows.reserve(lines.all().size() + accounts.size());
    std::size_t done = 0;
    for (const AccountLines& account : accounts) {
        const Movement sum = sum_of(account.lines);
        // Judged on the closing balance: 100 brought forward and a net of -100 count as no
        // balance.
        const bool has_balance = !(account.brought_forward + sum.net()).is_zero();
        if (is_kept(criteria, sum.lines > 0, has_balance)) {
            AccountWriter writer{rows, account, has_balance};
            if (criteria.type == LedgerType::document_summary)
                writer.add_documents();
            else
                writer.add_lines();
            // Adds up the movements of the kept accounts only, without what they bring forward.
            rows.grand_total += sum;
        }
        // The extra one for each account lets those without lines advance the progress too, and
        // matches the total beside it.
        progress.step(done += account.lines.size() + 1, lines.all().size() + accounts.size());
    }
    return rows;
}

} // namespace tavo
