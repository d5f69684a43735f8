/*
 * Writes accounts and vouchers straight into the tables, and reads them back by plain scans, so
 * that a test can compare the program's results with figures found another way. Each of the two
 * filling functions does its work in one transaction, committed at the end. The readers change
 * nothing. A set of test books first has its scratch folder, then opens there, then gets its
 * tables.
 */
#include "support/test_books.h"

#include "gl_lib/upkeep.h"

namespace tavo {

void add_accounts(Books& books, const std::vector<Account>& accounts) {
    Transaction write{books};
    ChtAcc& chart = books.chtacc();
    for (const Account& account : accounts)
        write.append(chart.blank()
                         .set(chart.acc_no, account.acc_no)
                         .set(chart.acc_name, account.acc_name)
                         .set(chart.acc_type, account.acc_type)
                         .set(chart.ctrl_docno, account.ctrl_docno)
                         .set(chart.group1, account.group1)
                         .set(chart.group2, account.group2)
                         .set(chart.group3, account.group3));
    write.commit();
}

// Nothing here checks that the debits equal the credits or that the accounts exist, so a test that
// needs a sound voucher must give one.
void add_vouchers(Books& books, const std::vector<TestVoucher>& vouchers) {
    Transaction write{books};
    Gl& gl = books.gl();
    Tran& tran = books.tran();
    Journal& journal = books.journal();
    // The names bind by position and must follow the order of the fields in `TestVoucher`.
    for (const auto& [key, date, lines, post, owed] : vouchers) {
        // Lines are numbered from 1 afresh in each voucher.
        std::int64_t item_no = 0;
        // The sign of the amount picks the column: 500.00 gives debit 500.00 and credit zero,
        // -500.00 gives debit zero and credit 500.00.
        for (const TestLine& line : lines)
            write.append(gl.blank()
                             .set(gl.j_code, key.j_code)
                             .set(gl.j_no, key.j_no)
                             .set(gl.ana_code, line.ana_code)
                             .set(gl.tr_date, date)
                             .set(gl.item_no, ++item_no)
                             .set(gl.acc_no, line.acc_no)
                             .set(gl.tr_desc, line.tr_desc)
                             .set(gl.debit, std::max(line.amount, {}))
                             .set(gl.credit, std::max(-line.amount, {}))
                             .set(gl.post, post)
                             .set(gl.docno, line.docno)
                             .set(gl.due_date, line.due_date));
        write.append(tran.blank()
                         .set(tran.j_code, key.j_code)
                         .set(tran.j_no, key.j_no)
                         .set(tran.tr_date, date)
                         .set(tran.post, post)
                         .set(tran.owed, owed));
        // The counter only rises: vouchers 7 and then 3 of one code leave it at 7. A code not
        // found gets a row that starts at this voucher's number.
        if (std::optional<Record> code = journal.find("j_code", {key.j_code}))
            write.update(code->set(journal.j_no, std::max((*code)[journal.j_no], key.j_no)));
        else
            write.append(journal.blank().set(journal.j_code, key.j_code).set(journal.j_no, key.j_no));
    }
    write.commit();
}

// Reads the whole table. Debits of 500.00 and credits of 200.00 give 300.00; an account with more
// credits comes out negative, and one without lines gives zero.
Money balance_of(Books& books, std::string_view acc_no, Period period) {
    Gl& gl = books.gl();
    Money balance;
    gl.scan([&](const Row& line) {
        if (line[gl.acc_no] == acc_no && period.contains(line[gl.tr_date]))
            balance += line[gl.debit] - line[gl.credit];
    });
    return balance;
}

std::vector<std::string> rows_of(Table& table, const std::vector<std::string>& fields, CodePage code_page) {
    const DbfHeader& header = table.header();
    const std::size_t count = fields.empty() ? header.fields().size() : fields.size();
    std::vector<std::string> lines;
    table.scan([&](const Row& row) {
        std::string& line = lines.emplace_back();
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t field = fields.empty() ? i : header.find(fields[i]).value();
            // Fields of every type are read as text, so a number or a date appears as the
            // characters stored in the file, without the blanks around it.
            const std::string_view text = row[TextField{header.place(field)}];
            line += i > 0 ? "|" : "";
            line += code_page.decode(header.fields()[field].type == FieldType::text ? text : trim(text))
                        .toStdString();
        }
    });
    return lines;
}

// `ScratchFolder` is the first base, so the folder exists before `Books` is given its path, and is
// removed only after `Books` is destroyed.
TestBooks::TestBooks(Widths widths) : Books(ScratchFolder::path()) {
    create_company_tables(*this, widths);
}

} // namespace tavo
