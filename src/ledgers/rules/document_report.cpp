/*
 * Totals the ledger lines that carry a document number, by document and within it by account, as a
 * summary or with every line. Both reports use one query, whose order keeps the lines of a
 * document together, and within it those of an account. add_documents walks the documents, hands
 * each one it keeps to add_summary or add_detail, and returns the sum from which the grand total
 * is written last.
 */
#include "ledgers/rules/document_report.h"

#include "ledgers/rules/ledger_lines.h"

namespace tavo {
namespace {

using RowWriter = ResultSet::RowWriter;

constexpr std::int64_t single_rule = 1;
constexpr std::int64_t double_rule = 2;

LineQuery query_of(const DocumentCriteria& criteria) {
    // Holds a reference to the criteria, which must therefore outlive the query.
    const auto has_document = [&criteria](const Gl& gl, const Row& line) {
        const std::string_view docno = line[gl.docno];
        // Lines without a document are left out whatever the range says.
        return !docno.empty() && criteria.documents.contains(docno);
    };
    // The run-splitting below depends on this order: a document whose lines were scattered would
    // be totalled in several pieces.
    return {.accounts = criteria.accounts ? accounts_in(*criteria.accounts) : &Account::is_profit_and_loss,
            .period = criteria.period,
            .where = has_document,
            .order = LineOrder::document_account_date};
}

/// Calls `add(lines, net)` for each document that is kept, and returns the sum of them all.
template <class Add>
Movement add_documents(Lines lines, const DocumentCriteria& criteria, const Progress& progress, Add add) {
    Movement total;
    std::size_t done = 0;
    for (const Lines document : runs_of(lines, &LedgerLine::docno)) {
        // A document with 50 debit and 50 credit nets to zero. Without zero_amount it gets no
        // rows, and its 50s are missing from the grand total's debit and credit as well.
        if (const Movement sum = sum_of(document); criteria.zero_amount || !sum.net().is_zero()) {
            add(document, sum.net());
            total += sum;
        }
        // Counts dropped documents too, so that the progress reaches the end.
        progress.step(done += document.size(), lines.size());
    }
    return total;
}

RowWriter with_balance(const DocumentAmounts& amounts, RowWriter row, Money balance) {
    // The balance keeps its sign, so -30 is stored as -30 with "Cr" beside it.
    return row.set(amounts.balance, balance).set(amounts.crdr_str, balance.is_negative() ? "Cr" : "");
}

RowWriter with_sums(const DocumentAmounts& amounts, RowWriter row, const Movement& sum) {
    return row.set(amounts.debit, sum.debit).set(amounts.credit, sum.credit);
}

/// Adds a total between two rules, each row made by `add`, and returns the total's row.
template <class Add>
RowWriter add_total(const DocumentAmounts& amounts, std::int64_t rule, Money balance, Add add) {
    // The rules are rows of their own, which have line_type set; the total between them has none.
    add().set(amounts.line_type, rule);
    const RowWriter total = with_balance(amounts, add(), balance);
    add().set(amounts.line_type, rule);
    return total;
}

// An account with 80 debit and another with 30 credit give rows of 80 and -30 and a total of 50.
// With one account its row already holds the document's net, so that row only gains the Cr mark
// and no total follows.
void add_summary(DocumentSummary& rows, Lines document, Money net, std::string_view caption) {
    const auto add = [&] { return rows.add().set(rows.docno, document.front().docno()); };
    const std::vector<Lines> accounts = runs_of_accounts(document);
    for (const Lines lines : accounts) {
        const Movement sum = sum_of(lines);
        with_sums(rows.amounts, add(), sum)
            .set(rows.acc_no, lines.front().account().acc_no)
            .set(rows.acc_name, lines.front().account().acc_name)
            .set(rows.amounts.open_bal, Money{})
            .set(rows.amounts.balance, sum.net());
    }
    if (accounts.size() == 1)
        with_balance(rows.amounts, rows.edit(rows.size() - 1), net);
    else
        add_total(rows.amounts, single_rule, net, add).set(rows.doc_total, caption);
}

void add_detail(DocumentDetail& rows, Lines document, Money net, std::string_view caption) {
    const auto add = [&] { return rows.add().set(rows.docno, document.front().docno()); };
    for (const Lines lines : runs_of_accounts(document)) {
        // The account's heading row, with zero amounts; its lines follow without the account's
        // number or name.
        with_sums(rows.amounts, add(), {})
            .set(rows.acc_no, lines.front().account().acc_no)
            .set(rows.acc_name, lines.front().account().acc_name);
        for (const LedgerLine& line : lines)
            with_sums(rows.amounts, add(), {line.debit, line.credit})
                .set(rows.tr_date, line.tr_date)
                .set(rows.j_code, line.j_code())
                .set(rows.j_no, line.j_no)
                .set(rows.tr_desc, line.tr_desc());
        // Puts the account's net on its last line. A run is never empty, so the last row is a line
        // and not the heading, as long as this comes before any further row.
        with_balance(rows.amounts, rows.edit(rows.size() - 1), sum_of(lines).net());
    }
    add_total(rows.amounts, single_rule, net, add).set(rows.tr_desc, caption);
}

} // namespace

// The members are initialised in the order of their declaration, whatever the order written here,
// and that order decides how the columns are created.
DocumentAmounts::DocumentAmounts(ResultSet& rows)
    : open_bal(rows.money("open_bal", 14)), debit(rows.money("debit", 14)), credit(rows.money("credit", 14)),
      balance(rows.money("balance", 14)), crdr_str(rows.text("crdr_str", 2)),
      line_type(rows.integer("line_type", 1)) {
    // These columns exist in the result, but their handles are not kept, so no row here sets them.
    for (const char* never_set : {"is_zerobal", "is_nomov", "is_delete"})
        rows.logical(never_set);
}

DocumentSummary document_summary(Books& books, const DocumentCriteria& criteria, const Locale& locale,
                                 const Progress& progress) {
    const LedgerLines lines{books, query_of(criteria)};
    DocumentSummary rows{books, locale};
    // Returns before the grand total, which reads the last line and needs one to exist.
    if (lines.all().empty())
        return rows;

    const std::string caption = locale.encode(locale(document_caption::chr_doc_total));
    const Movement total = add_documents(lines.all(), criteria, progress, [&](Lines document, Money net) {
        add_summary(rows, document, net, caption);
    });
    // The grand total's three rows carry the docno of the last line found, even if that document
    // was dropped for netting to zero.
    const auto add = [&] { return rows.add().set(rows.docno, lines.all().back().docno()); };
    with_sums(rows.amounts, add_total(rows.amounts, double_rule, total.net(), add), total)
        .set(rows.acc_name, locale(document_caption::chr_grand_total))
        .set(rows.amounts.open_bal, Money{});
    return rows;
}

DocumentDetail document_detail(Books& books, const DocumentCriteria& criteria, const Locale& locale,
                               const Progress& progress) {
    const LedgerLines lines{books, query_of(criteria)};
    DocumentDetail rows{books, locale};
    if (lines.all().empty())
        return rows;

    const std::string caption = locale.encode(locale(document_caption::chr_doc_total));
    const Movement total = add_documents(lines.all(), criteria, progress, [&](Lines document, Money net) {
        add_detail(rows, document, net, caption);
    });
    // Unlike in the summary, the rows of the grand total have no docno.
    const auto add = [&] { return rows.add(); };
    with_sums(rows.amounts, add_total(rows.amounts, double_rule, total.net(), add), total)
        .set(rows.tr_desc, locale(document_caption::chr_grand_total));
    return rows;
}

} // namespace tavo
