/*
 * Carries vouchers between the books and memory. `read_voucher` builds the lines and remembers
 * which ledger row each came from; `append_lines` writes them as new rows and uses that memory to
 * carry over the bank's mark. The writing functions work in the caller's Transaction and leave the
 * commit to it, so that removing old lines, adding new ones and filling the header succeed
 * together.
 */
#include "accounts/rules/voucher_rows.h"

namespace tavo {
namespace {

/// The mark and its date are read now, as the bank may have been reconciled while the voucher was open.
void keep_presented_mark(Gl& gl, const EntryLine& line, Record& row) {
    // Zero means that the line has no ledger row to take a mark from.
    if (line.stored_row == 0)
        return;
    const Record stored = gl.read(line.stored_row);
    // The mark belongs to this account and these amounts. If a credit of 500 becomes 550, the new
    // row starts without it.
    if (stored[gl.acc_no] != line.acc_no || stored[gl.debit] != line.debit ||
        stored[gl.credit] != line.credit)
        return;
    row.set(gl.ana_code, stored[gl.ana_code]);
    // The ledger's date wins only if the operator left the date alone. Opened with 1 May and
    // reconciled to 5 May meanwhile, an untouched line gets 5 May, but one changed to 7 May keeps
    // 7 May.
    if (line.due_date == line.stored_due_date)
        row.set(gl.due_date, stored[gl.due_date]);
}

} // namespace

std::optional<Record> find_header(Books& books, const VoucherKey& key) {
    return books.tran().find("code_no", key.values());
}

Voucher read_voucher(Books& books, const VoucherKey& key) {
    const Reading reading{books};
    Gl& gl = books.gl();
    std::vector<Record> rows = gl.seek("cno", key.values());
    // Stable, so lines that share an `item_no` keep the order in which the ledger returned them.
    std::ranges::stable_sort(rows, {}, [&](const Record& row) { return row[gl.item_no]; });

    std::vector<EntryLine> lines;
    for (const Record& row : rows)
        lines.push_back({.acc_no = std::string{row[gl.acc_no]},
                         .tr_desc = std::string{row[gl.tr_desc]},
                         .debit = row[gl.debit],
                         .credit = row[gl.credit],
                         .docno = std::string{row[gl.docno]},
                         .due_date = row[gl.due_date],
                         .stored_row = row.number(),
                         .stored_acc_no = std::string{row[gl.acc_no]},
                         .stored_due_date = row[gl.due_date]});
    // The date comes from the first line and not from the header, so a voucher whose header is
    // missing can be read too. Without lines it is empty.
    Voucher voucher{key, rows.empty() ? Date{} : rows.front()[gl.tr_date], EntryLines{std::move(lines)}};
    voucher.lines.describe_accounts(books);
    return voucher;
}

void append_lines(Transaction& write, Books& books, const VoucherKey& key, Date date,
                  const EntryLines& lines) {
    Gl& gl = books.gl();
    // What all lines share. `post` goes back to saved, so a posted voucher that is changed and
    // saved has to be posted again.
    Record common = gl.blank();
    common.set(gl.j_code, key.j_code)
        .set(gl.j_no, key.j_no)
        .set(gl.tr_date, date)
        .set(gl.post, post_code::saved);
    std::int64_t item_no = 0;
    for (const EntryLine& line : lines) {
        Record row = common;
        row.set(gl.item_no, ++item_no).set(gl.acc_no, line.acc_no).set(gl.tr_desc, line.tr_desc);
        row.set(gl.debit, line.debit).set(gl.credit, line.credit);
        row.set(gl.docno, line.docno).set(gl.due_date, line.due_date);
        keep_presented_mark(gl, line, row);
        write.append(row);
    }
}

void remove_lines(Transaction& write, Books& books, const VoucherKey& key) {
    for (const Record& line : books.gl().seek("cno", key.values()))
        write.remove(line);
}

void put_header(Transaction& write, Books& books, const VoucherKey& key, Date date,
                std::string_view user_id) {
    Tran& tran = books.tran();
    // Whoever saves becomes the owner, and the date ends the header's time as a mere holder of a
    // number.
    const auto filled = [&](Record header) {
        return header.set(tran.tr_date, date).set(tran.post, post_code::saved).set(tran.owed, user_id);
    };
    // A new voucher already has the header from `addnewblank`. Appending serves a voucher that was
    // opened directly and has none.
    if (const std::optional<Record> header = find_header(books, key))
        write.update(filled(*header));
    else
        write.append(filled(tran.blank().set(tran.j_code, key.j_code).set(tran.j_no, key.j_no)));
}

void remove_header(Transaction& write, Books& books, const VoucherKey& key) {
    // Removes all headers with this key, so a duplicate does not keep the number in use.
    for (const Record& header : books.tran().seek("code_no", key.values()))
        write.remove(header);
}

} // namespace tavo
