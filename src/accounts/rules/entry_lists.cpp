/*
 * Builds the result sets from which journal codes, vouchers, document balances and templates are
 * listed. Each function declares its columns, fills rows from a table or from template rules, and
 * sorts them where the source order will not do. Voucher numbers are turned into text of fixed
 * width, so that sorting as text also sorts them by number. stored_key and parse_stored_key
 * convert between a voucher's key and that text form, and must keep to the same layout.
 */
#include "accounts/rules/entry_lists.h"

#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/voucher_numbers.h"
#include "accounts/rules/voucher_templates.h"
#include "gl_lib/particular.h"

namespace tavo {
namespace {

constexpr int number_width = 6;

// 42 gets four places of padding in front and so sorts before 100. This holds for numbers of up to
// six digits.
std::string in_six_places(std::int64_t number) {
    return pad_left(std::to_string(number), number_width);
}

// Sorts on one text column, ascending unless another order is given.
template <class Order = std::less<>>
void sort_by(ResultSet& rows, TextColumn key, Order before = {}) {
    rows.sort_by([&](std::size_t row) { return rows.get(row, key); }, before);
}

} // namespace

ResultSet journal_code_list(Books& books, const Locale& locale) {
    Journal& journal = books.journal();
    ResultSet rows{locale.code_page};
    const TextColumn j_code = rows.text("j_code", journal.j_code.width);
    const TextColumn j_name = rows.text("j_name", journal.j_name.width);
    const IntegerColumn j_no = rows.integer("j_no", number_width);
    for (const Record& code : journal.seek("j_code")) {
        // The records come in the order of their codes, so duplicates are neighbours and comparing
        // with the last listed row is enough; the first of them is shown. The test for empty comes
        // first because `size() - 1` would wrap around at zero.
        const bool is_listed = !rows.empty() && rows.get(rows.size() - 1, j_code) == code[journal.j_code];
        if (!is_listed && !is_reserved_code(code[journal.j_code]))
            rows.add()
                .set(j_code, code[journal.j_code])
                .set(j_name, code[journal.j_name])
                .set(j_no, code[journal.j_no]);
    }
    return rows;
}

ResultSet voucher_number_list(Books& books, const Locale& locale, std::string_view j_code) {
    ResultSet rows{locale.code_page};
    const TextColumn j_no = rows.text("j_no", number_width);
    const DateColumn tr_date = rows.date("tr_date");
    Tran& tran = books.tran();
    tran.scan([&](const Row& header) {
        if (header[tran.j_code] == j_code)
            rows.add().set(j_no, in_six_places(header[tran.j_no])).set(tr_date, header[tran.tr_date]);
    });
    // Highest number first.
    sort_by(rows, j_no, std::greater{});
    return rows;
}

ResultSet voucher_list(Books& books, const Locale& locale) {
    Tran& tran = books.tran();
    ResultSet rows{locale.code_page};
    // Holds the text of stored_key, on which the list is sorted: by journal code, then by number
    // within the code. The `voucher` column carries the readable form of the same key.
    const TextColumn code_no = rows.text("code_no", tran.j_code.width + number_width);
    const TextColumn shown = rows.text("voucher", tran.j_code.width + 1 + number_width);
    const DateColumn tr_date = rows.date("tr_date");
    const TextColumn owed = rows.text("owed", tran.owed.width);
    const TextColumn post = rows.text("post", tran.post.width);
    tran.scan([&](const Row& header) {
        const VoucherKey key = VoucherKey::of(tran, header);
        const auto row = rows.add().set(code_no, stored_key(key, tran.j_code.width)).set(shown, key.shown());
        row.set(tr_date, header[tran.tr_date]).set(owed, header[tran.owed]).set(post, header[tran.post]);
    });
    sort_by(rows, code_no);
    return rows;
}

// Adds up the account's lines in Gl by document number. The map also puts the documents in order
// of their numbers. Lines with a blank number are not skipped but gather in one row of their own.
ResultSet document_balance_list(Books& books, const Locale& locale, std::string_view acc_no) {
    struct Document {
        Date due_date;
        Totals totals;
    };
    std::map<std::string, Document> documents;
    Gl& gl = books.gl();
    gl.scan([&](const Row& line) {
        if (line[gl.acc_no] != acc_no)
            return;
        Document& document = documents[std::string{line[gl.docno]}];
        // The first date found that is not empty stands for the document; later lines do not
        // replace it.
        if (document.due_date.empty())
            document.due_date = line[gl.due_date];
        document.totals.debit += line[gl.debit];
        document.totals.credit += line[gl.credit];
    });

    ResultSet rows{locale.code_page};
    const TextColumn docno = rows.text("docno", gl.docno.width);
    const DateColumn due_date = rows.date("due_date");
    const MoneyColumn amounts[] = {rows.money("debit", 14), rows.money("credit", 14),
                                   rows.money("balance", 14)};
    const TextColumn drcr = rows.text("drcr", 2);
    for (const auto& [number, document] : documents) {
        const auto row = rows.add().set(docno, number).set(due_date, document.due_date);
        const auto [debit, credit] = document.totals;
        const MoneyColumn* column = amounts;
        // The order must match that of `amounts`, as `column` steps along with it. Debit 100 and
        // credit 30 give a balance of 70 with "DR"; 100 on both sides leaves the balance unset and
        // `drcr` empty. The balance has no sign, so `drcr` alone tells its side.
        for (const Money amount : {debit, credit, (debit - credit).abs()}) {
            if (!amount.is_zero())
                row.set(*column, amount);
            // Steps on for a zero amount too, or the next amount would land in the wrong column.
            ++column;
        }
        row.set(drcr, debit > credit ? "DR" : debit < credit ? "CR" : "");
    }
    return rows;
}

ResultSet template_list(Books& books, const Locale& locale, std::string_view prefix) {
    ResultSet rows{locale.code_page};
    const TextColumn v_code = rows.text("v_code", template_code_width);
    const TextColumn v_name = rows.text("v_name", template_name_width);
    const TextColumn j_code = rows.text("j_code", widest.j_code);
    const TextColumn owed = rows.text("owed", 2);
    for (const TemplateHeader& header : list_templates(books, prefix))
        rows.add()
            .set(v_code, header.v_code)
            .set(v_name, header.v_name)
            .set(j_code, header.j_code)
            .set(owed, header.owed);
    return rows;
}

ResultSet template_line_list(Books& books, const Locale& locale, std::string_view v_code) {
    ResultSet rows{locale.code_page};
    const TextColumn acc_no = rows.text("acc_no", widest.acc_no);
    const TextColumn acc_name = rows.text("acc_name", 30);
    const TextColumn tr_desc = rows.text("tr_desc", widest.tr_desc);
    const MoneyColumn debit = rows.money("debit", 13);
    const MoneyColumn credit = rows.money("credit", 13);
    // Held over the whole loop, so the template's lines and the look-ups in the chart fall under
    // one reading.
    const Reading reading{books};
    for (const EntryLine& line : template_lines(books, v_code)) {
        // A template can name an account that has since been renumbered or deleted. Such a line is
        // left out, so the listed debits and credits need not be equal.
        if (!find_account(books, line.acc_no))
            continue;
        const auto row = rows.add().set(acc_no, line.acc_no).set(acc_name, line.acc_name);
        // The list has no column for the document number, so it is shown in brackets with the
        // particular.
        row.set(tr_desc, with_document(line.tr_desc, line.docno, " [ ", " ]"));
        row.set(debit, line.debit).set(credit, line.credit);
    }
    return rows;
}

// With a code width of 4, code "GJ" and number 42 give ten characters: "GJ", two blanks, then the
// number in six places.
std::string stored_key(const VoucherKey& key, int code_width) {
    return pad_right(key.j_code, code_width) + in_six_places(key.j_no);
}

VoucherKey parse_stored_key(std::string_view key) {
    require(key.size() >= number_width, "a stored key ends in six places");
    // The number always takes the last six places, so the code's width follows from the length:
    // ten characters leave four for the code. The blanks that stored_key added are trimmed off,
    // and a number that cannot be read becomes 0.
    const std::size_t code_width = key.size() - number_width;
    return {std::string{trim_right(key.substr(0, code_width))},
            parse_units(key.substr(code_width), 0).value_or(0)};
}

} // namespace tavo
