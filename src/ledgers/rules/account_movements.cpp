/*
 * Builds two lists, the movements of one account with a running balance and the lines of one
 * voucher, and links them. A row of the first becomes a ListedLine through line(), and
 * match_record looks for that ListedLine among the voucher's rows. Both lists are filled by
 * add_line, so the columns compared there are written in the same way.
 */
#include "ledgers/rules/account_movements.h"

#include "gl_lib/particular.h"
#include "ledgers/rules/ledger_lines.h"

namespace tavo {
namespace {

/// The columns that both lists have.
template <class Rows>
ResultSet::RowWriter add_line(Rows& rows, std::string_view tr_desc, std::string_view docno, Money debit,
                              Money credit) {
    return rows.add()
        .set(rows.tr_desc, with_document(tr_desc, docno, " [ ", " ]"))
        .set(rows.save_trdesc, tr_desc)
        .set(rows.docno, docno)
        .set(rows.debit, debit)
        .set(rows.credit, credit);
}

} // namespace

// Takes the particular from save_trdesc, because tr_desc has the document added to it and would
// not match the stored text in match_record.
ListedLine AccountMovements::line(std::size_t row) const {
    return {{std::string{get(row, j_code)}, get(row, j_no)},
            acc_no,
            std::string{get(row, save_trdesc)},
            std::string{get(row, docno)},
            get(row, debit),
            get(row, credit)};
}

// Scans from the top, so a voucher with several lines on the account gives its earliest row.
std::optional<std::size_t> AccountMovements::first_line_of(const VoucherKey& voucher) const {
    for (std::size_t row = 0; row < size(); ++row)
        if (get(row, j_no) == voucher.j_no && get(row, j_code) == voucher.j_code)
            return row;
    return std::nullopt;
}

std::optional<std::size_t> VoucherDetail::match_record(const ListedLine& line) const {
    for (std::size_t row = 0; row < size(); ++row)
        if (get(row, acc_no) == line.acc_no && get(row, save_trdesc) == line.tr_desc &&
            get(row, docno) == line.docno && get(row, debit) == line.debit && get(row, credit) == line.credit)
            return row;
    return std::nullopt;
}

AccountMovements account_movements(Books& books, std::string_view acc_no, Date period_end,
                                   const Locale& locale) {
    const LedgerLines lines{books, lines_of_account(acc_no, up_to(period_end))};
    AccountMovements rows{books, locale};
    // line() copies this number into each ListedLine, where match_record compares it with the
    // voucher's acc_no; trailing blanks in the argument would get into that comparison.
    rows.acc_no = trim_right(acc_no);
    // Runs in the order of the lines: a debit of 100 and then a credit of 30 show 100 and 70, and
    // closing_balance() reads the last of these.
    Money balance;
    for (const LedgerLine& line : lines.all())
        add_line(rows, line.tr_desc(), line.docno(), line.debit, line.credit)
            .set(rows.j_code, line.j_code())
            .set(rows.j_no, line.j_no)
            .set(rows.tr_date, line.tr_date)
            .set(rows.balance, balance += line.net());
    return rows;
}

VoucherDetail voucher_detail(Books& books, const VoucherKey& voucher, Date period_end, const Locale& locale) {
    const Reading reading{books};
    Gl& gl = books.gl();
    ChtAcc& chart = books.chtacc();
    std::vector<Record> lines = gl.seek("cno", voucher.values());
    // The sort is stable, so lines with the same item_no keep the order in which seek gave them.
    std::ranges::stable_sort(lines, {}, [&](const Record& line) { return line[gl.item_no]; });

    VoucherDetail rows{books, locale};
    for (const Record& line : lines) {
        const std::optional<Record> account = chart.find("acc_no", {line[gl.acc_no]});
        if (account && line[gl.tr_date] <= period_end)
            add_line(rows, line[gl.tr_desc], line[gl.docno], line[gl.debit], line[gl.credit])
                .set(rows.acc_no, line[gl.acc_no])
                .set(rows.acc_name, (*account)[chart.acc_name]);
    }
    return rows;
}

QString no_movement_message(std::string_view acc_no, const Locale& locale) {
    constexpr Text message{"Not any movement for this account : %1", "這個會計科目:  %1 已經沒有交易資料!",
                           "这个会计科目:  %1 已经没有交易资料!"};
    return locale(message).arg(locale.decode(acc_no));
}

} // namespace tavo
