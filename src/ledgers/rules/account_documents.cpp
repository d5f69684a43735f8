/*
 * Groups the lines of one account by document number, and lists the lines of a single document
 * with a running balance. Both read the ledger through a LineQuery and copy the results into rows
 * of their own, from which captions and listed lines are later made.
 */
#include "ledgers/rules/account_documents.h"

#include "ledgers/rules/account_captions.h"
#include "ledgers/rules/ledger_lines.h"

namespace tavo {

// The account and document number come from the object, not the row, because they are the same for
// all its lines.
ListedLine DocumentLines::line(std::size_t row) const {
    return {{std::string{get(row, j_code)}, get(row, j_no)},
            acc_no,
            std::string{get(row, tr_desc)},
            docno,
            get(row, debit),
            get(row, credit)};
}

QString DocumentLines::caption(std::string_view acc_name, const Locale& locale) const {
    // The balance column is a running total, so its last row holds the closing balance; without
    // rows it counts as zero.
    const Money closing = empty() ? Money{} : get(size() - 1, balance);
    return account_caption({acc_no, std::string{acc_name}}, locale) + "-> " +
           (closing.is_negative() ? "(" + grouped_text(-closing) + ")" : grouped_text(closing));
}

AccountDocuments account_documents(Books& books, std::string_view acc_no, Date period_end,
                                   const Locale& locale) {
    LineQuery query = lines_of_account(acc_no, up_to(period_end));
    // The grouping below joins only neighbouring lines, so the lines of one document must arrive
    // together; in another order a document could be split over several rows.
    query.order = LineOrder::account_document_date;
    const LedgerLines lines{books, query};

    AccountDocuments rows{books, locale};
    for (const Lines document : runs_of(lines.all(), &LedgerLine::docno)) {
        const Movement sum = sum_of(document);
        rows.add()
            .set(rows.docno, document.front().docno())
            .set(rows.debit, sum.debit)
            .set(rows.credit, sum.credit)
            .set(rows.balance, sum.net())
            .set(rows.drcr, dr_cr(sum.net()));
    }
    return rows;
}

DocumentLines document_lines(Books& books, std::string_view acc_no, std::string_view docno,
                             const Locale& locale) {
    DocumentLines rows{books, locale};
    rows.acc_no = trim_right(acc_no);
    // Must be set before the query runs, because the filter below reads it by reference. Trailing
    // blanks are removed so that it can equal the field's value, and a blank number becomes empty.
    rows.docno = trim_right(docno);

    LineQuery query = lines_of_account(acc_no, all_dates);
    query.where = [&](const Gl& gl, const Row& line) { return line[gl.docno] == rows.docno; };
    const LedgerLines lines{books, query};

    Money balance;
    for (const LedgerLine& line : lines.all())
        rows.add()
            .set(rows.tr_date, line.tr_date)
            .set(rows.j_code, line.j_code())
            .set(rows.j_no, line.j_no)
            .set(rows.tr_desc, line.tr_desc())
            .set(rows.debit, line.debit)
            .set(rows.credit, line.credit)
            .set(rows.balance, balance += line.net());
    return rows;
}

QString no_document_message(std::string_view docno, const Locale& locale) {
    constexpr Text message{"No corresponding Control Document : [%1]", "沒有相應的控制文檔:  [%1] ",
                           "没有相应的控制文档:  [%1] "};
    // Padded to the 16 places of the docno column, so the brackets keep their distance for shorter
    // numbers.
    return locale(message).arg(locale.decode(pad_right(docno, 16)));
}

} // namespace tavo
