/*
 * Builds a statement of account from ledger lines in three levels: lines form documents, documents
 * form accounts, and accounts add up to the grand total. The query delivers the lines sorted by
 * account, document and date, and both the grouping and the date searches rely on that order. Each
 * document is reduced to a few figures, and an account's total is complete before its first row is
 * written, because its rows repeat that total. What differs between customers and suppliers comes
 * from the Partner passed in.
 */
#include "ledgers/rules/statement_of_account.h"

namespace tavo {
namespace {

constexpr std::int64_t document_row = 1;
constexpr std::int64_t detail_row = 2;

// One control document of an account. It has at least one line, since document_of returns nothing
// otherwise.
struct Document {
    /// By date, and up to the end of the period.
    Lines lines;
    // Of the first invoice line. It stays empty for a document without one if the partner does not
    // date advances.
    Date inv_date;
    /// Of the last line after the period.
    Date pay_date;
    DocumentFigures figures;
};

LineQuery query_of(const Partner& partner, const StatementCriteria& criteria, CodePage code_page) {
    // The lambda leaves this function inside the query, so it needs its own copy of code_page, a
    // parameter that ends here. The partner and the criteria are captured by reference and must
    // outlive the query.
    const auto is_selected = [&, code_page](const Account& account) {
        return criteria.all_partners
                   ? code_page.upper(account.group3) == partner.group3
                   : criteria.accounts.start <= account.acc_no && account.acc_no <= criteria.accounts.end;
    };
    // No period is set, because earlier lines make up the opening balance and later ones cf_pay.
    // Lines without a document number belong to no document and are dropped.
    return {.accounts = is_selected,
            .where = [](const Gl& gl, const Row& line) { return !line[gl.docno].empty(); },
            .order = LineOrder::account_document_date};
}

/// From all the lines of one document, by date. Nothing when they all lie after the period.
std::optional<Document> document_of(Lines all, const Partner& partner, Period period) {
    // The upper bound keeps lines dated on the last day of the period in it.
    const auto end = std::ranges::upper_bound(all, period.end, {}, &LedgerLine::tr_date);
    const Lines lines{all.begin(), end};
    const Lines later{end, all.end()};
    if (lines.empty())
        return std::nullopt;

    // Generic, because it reads the two amounts of a single line as well as those of a sum.
    const auto invoiced = [&](const auto& amounts) {
        return partner.invoice_is_debit ? amounts.debit : amounts.credit;
    };
    const auto paid = [&](const auto& amounts) {
        return partner.invoice_is_debit ? amounts.credit : amounts.debit;
    };
    const auto owed = [&](const Movement& sum) { return invoiced(sum) - paid(sum); };

    // The last later line sets pay_date whether it is a payment or not.
    Document document{.lines = lines, .pay_date = later.empty() ? Date{} : later.back().tr_date};
    const auto invoice = std::ranges::find_if(lines, &Money::is_positive, invoiced);
    if (invoice != lines.end())
        document.inv_date = invoice->tr_date;
    else if (partner.dates_advances)
        document.inv_date = lines.front().tr_date;

    const auto start = std::ranges::lower_bound(lines, period.start, {}, &LedgerLine::tr_date);
    // What is owed at the end of the period, counting everything before it as well. Adding back
    // the period's payments gives the amount before they were made.
    const Money os_amt = owed(sum_of(lines));
    const Money pd_pay = paid(sum_of({start, lines.end()}));
    // That amount goes whole into either open_bal or raised, by the invoice date. A customer
    // invoice of 1000 from April, paid 300 in April and 200 in May, gives for May os_amt 500 and
    // pd_pay 200, hence open_bal 700, debit 0, credit -200 and balance 500. Had the 1000 been
    // invoiced in May with just the 200 paid, raised would be 1000 and open_bal 0.
    const bool is_brought_forward = document.inv_date.empty() || document.inv_date < period.start;
    const Money raised = is_brought_forward ? Money{} : os_amt + pd_pay;
    // With payments negative, open_bal, debit and credit add up to the balance on either side.
    document.figures = {.open_bal = os_amt + pd_pay - raised,
                        .debit = partner.invoice_is_debit ? raised : -pd_pay,
                        .credit = partner.invoice_is_debit ? -pd_pay : raised,
                        .balance = os_amt,
                        .cf_pay = owed(sum_of(later))};
    return document;
}

/// Writes the rows of one account, each of which carries the account's totals.
class AccountWriter {
public:
    // Keeps references, so the account and the total must outlive the writer.
    AccountWriter(StatementOfAccount& rows, const Account& account, const DocumentFigures& total)
        : rows_(rows), account_(account), total_(total) {}

    // Takes a copy to sort, so the caller's documents stay in number order for the detail rows.
    // The stable sort keeps that order among equal dates too.
    void add_documents(std::vector<Document> documents) {
        std::ranges::stable_sort(documents, {}, &Document::inv_date);
        for (const Document& document : documents)
            add(document_row)
                .set(rows_.pay_date, document.pay_date)
                .set(rows_.cf_pay, document.figures.cf_pay)
                .set(rows_.tr_date, document.inv_date)
                .set(rows_.docno, document.lines.front().docno())
                .set(rows_.open_bal, document.figures.open_bal)
                .set(rows_.debit, document.figures.debit)
                .set(rows_.credit, document.figures.credit)
                .set(rows_.balance, document.figures.balance);
    }

    // The amounts are the ledger's own, without the negative sign that payments have in the
    // document rows.
    void add_detail(const std::vector<Document>& documents, Period period) {
        for (const Document& document : documents)
            for (const LedgerLine& line : document.lines)
                if (period.contains(line.tr_date))
                    add(detail_row)
                        .set(rows_.pd2_doc, line.docno())
                        .set(rows_.pd2_date, line.tr_date)
                        .set(rows_.pd2_ref, line.voucher().shown())
                        .set(rows_.pd2_desc, line.tr_desc())
                        .set(rows_.pd2_dr, line.debit)
                        .set(rows_.pd2_cr, line.credit);
    }

private:
    ResultSet::RowWriter add(std::int64_t kind) {
        const ResultSet::RowWriter row = rows_.add_blank()
                                             .set(rows_.acc_no, account_.acc_no)
                                             .set(rows_.acc_name, account_.acc_name)
                                             .set(rows_.acc_open, total_.open_bal)
                                             .set(rows_.acc_dr, total_.debit)
                                             .set(rows_.acc_cr, total_.credit)
                                             .set(rows_.acc_bala, total_.balance)
                                             .set(rows_.acc_cf, total_.cf_pay);
        // Without detail the period column does not exist and must not be set.
        return rows_.has_detail ? row.set(rows_.period, kind) : row;
    }

    StatementOfAccount& rows_;
    const Account& account_;
    const DocumentFigures& total_;
};

} // namespace

// A figure added to the struct must be added here too, or the totals will miss it.
DocumentFigures& DocumentFigures::operator+=(const DocumentFigures& other) {
    open_bal += other.open_bal;
    debit += other.debit;
    credit += other.credit;
    balance += other.balance;
    cf_pay += other.cf_pay;
    return *this;
}

StatementOfAccount statement_of_account(Books& books, const Partner& partner,
                                        const StatementCriteria& criteria, const Locale& locale,
                                        const Progress& progress) {
    const LedgerLines lines{books, query_of(partner, criteria, locale.code_page)};
    StatementOfAccount rows{books, locale, partner};
    // An upper bound: a line gives at most one detail row, and a document, having at least one
    // line, gives one row.
    rows.reserve(2 * lines.all().size());
    std::size_t done = 0;
    for (const Lines account : runs_of_accounts(lines.all())) {
        std::vector<Document> documents;
        DocumentFigures total;
        for (const Lines each : runs_of(account, &LedgerLine::docno)) {
            const std::optional<Document> document = document_of(each, partner, criteria.period);
            // Tested on the balance at the end of the period, so an invoice that is settled later
            // still shows. A document left out here is missing from the totals and the detail as
            // well.
            if (document && (criteria.paid_documents || !document->figures.balance.is_zero())) {
                documents.push_back(*document);
                total += document->figures;
            }
        }
        AccountWriter writer{rows, account.front().account(), total};
        writer.add_documents(documents);
        if (partner.has_detail && criteria.detail)
            writer.add_detail(documents, criteria.period);
        rows.grand_total += total;
        // Counts the lines of accounts that wrote no row too, so that the last step reaches the
        // full number.
        done += account.size();
        if (!rows.empty())
            progress.step(done, lines.all().size());
    }
    return rows;
}

} // namespace tavo
