/*
 * Draws the general ledger account by account from rows that are already sorted and summed. The
 * pair first_ and end_ marks the rows of the current account; the page header reads it too, to
 * repeat the account's title when its block runs over a page. Before an account is drawn, its
 * place goes into the link table, which the statements use later. An account gets its title and
 * opening balance, then its voucher lines, then totals if it has more than one row.
 */
#include "pdf/documents/ledger_pdf.h"

#include "gl_lib/particular.h"
#include "pdf/documents/report_pdf.h"

namespace tavo {
namespace {

constexpr std::size_t particular_cells = 32;
// The first page of the voucher's file, 10 mm below its top edge.
constexpr PdfPlace top_of_voucher{1, 10};

constexpr Text zero_balance{"Include account with zero balance", "包含結餘金額為零的科目",
                            "包含结余金额为零的科目"};
constexpr Text no_movement_but_balance{"Include account with no movement but have account balance",
                                       "包含無交易但有結餘的科目", "包含无交易但有结余的科目"};
constexpr Text no_movement_no_balance{"Include account with no movement and no period end balance",
                                      "包含無交易且沒有結餘的科目", "包含无交易且没有结余的科目"};

// Works on the stored bytes, before they are decoded. Line breaks are dropped, not turned into
// spaces, so "Rent\r\nMay" becomes "RentMay".
std::string particular_of(std::string_view tr_desc, std::string_view docno) {
    std::string text = with_document(tr_desc, docno);
    // None of these is ever the second byte of a character.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '?'; });
    return std::string{trim(text)};
}

/// Empty for a journal code that would lead out of the year's folder.
QString voucher_file(const QString& j_code, const QString& j_no, Date tr_date) {
    if (j_code.contains('/') || j_code.contains('\\') || j_code.contains(".."))
        return {};
    // Code JV, number 12 and a date in 2024 give "./2024/JV-12.PDF", which is looked up from the
    // folder of the ledger file.
    return "./" + QString::number(tr_date.year()).rightJustified(4, '0') + '/' + j_code + '-' + j_no + ".PDF";
}

/// A total has separators after its thousands and its millions only.
QString total_text(Money total) {
    QString text = grouped_text(total);
    // Each turn removes the leftmost separator: 1,234,567,890.00 has three and becomes
    // 1234,567,890.00.
    while (text.count(',') > 2)
        text.remove(text.indexOf(','), 1);
    return total.is_zero() ? QString{} : text;
}

class LedgerPdf : public ReportPdf {
public:
    // The rows and the criteria are kept by reference and must outlive this object.
    LedgerPdf(const GeneralLedger& rows, const LedgerCriteria& criteria, const PdfContext& context)
        : ReportPdf(context), rows_(rows), criteria_(criteria) {}

    void draw(AccountLinks& links) {
        while (end_ < rows_.size()) {
            // Must come first: the title, the lines and the page header all take the account from
            // the range set here. It moves on by at least one row, so the loop ends.
            next_account();
            // The key is a copy, because the table is still used after this object is gone.
            links.accglloc[std::string{acc_no(first_)}] = place();
            draw_account();
        }
        draw_totals(rows_.grand_total);
        double_rule(debit_, 0.5);
        double_rule(credit_, 0.5);
    }

private:
    void init_tic_hd() override {
        c_rep_title = locale(ledger_pdf_title);
        j_code_ = add_column(10, locale(Text{"J Code", "傳票類型", "传票类型"}));
        j_no_ = add_column(6, locale(Text{"Tran No", "交易號", "交易号"}));
        date_ = add_column(10, locale(Text{"Date", "交易日期"}));
        particular_ = add_column(30, locale(Text{"Particular", "交易摘要"}));
        debit_ = add_column(15, locale(Text{"Debit", "借方"}));
        credit_ = add_column(15, locale(Text{"Credit", "貨方", "货方"}));
        balance_ = add_column(15, locale(Text{"Balance", "結餘數", "结余数"}));
        mark_ = add_column(4, locale(Text{"Post", "過帳", "过帐"}));
    }

    void ptr_tic_hd() override {
        const Catalogue& catalogue = context.catalogue;
        const Period period = criteria_.period;
        draw_top(catalogue.rep_issue_at);
        draw_conditions(option(criteria_.zero_balance, zero_balance),
                        rep_fysa_con(criteria_.year_start, locale));
        draw_conditions(option(criteria_.no_movement_but_balance, no_movement_but_balance),
                        option(criteria_.no_movement_no_balance, no_movement_no_balance));
        draw_conditions(rep_acc_con(criteria_.accounts, locale),
                        catalogue.chr_tr_date + ": " + locale(period.start) + " - " + locale(period.end));
        draw_frame();
        chk_pg();
        put(j_code_.start, catalogue.chr_acc_no);
        put(date_.start, catalogue.chr_acc_name);
        chk_pg();
        for (const Column& column : columns)
            put(column.start, column.head);
        draw_rules_under_heads();
        // A single-row account gets no repeated title. On the first page both ends of the range
        // are 0, so no row is read there, which also holds for a ledger without rows.
        if (has_several_lines()) {
            prn_acc_title();
            put_right(balance_.end(), catalogue.chr_continued);
        }
    }

    QString option(bool ticked, const Text& caption) const {
        return (ticked ? "[X] " : "[  ] ") + locale(caption);
    }

    void draw_conditions(const QString& left, const QString& right) {
        chk_pg();
        put(n_left_margin, left);
        put_right(mark_.start, right);
    }

    std::string_view acc_no(std::size_t row) const { return rows_.get(row, rows_.acc_no); }
    bool has_several_lines() const { return end_ - first_ > 1; }

    // Rows of one account must stand together. Account numbers 1000, 1000, 1200 give the ranges 0
    // to 2 and 2 to 3. If an account came up again further down, it would get a second block, and
    // its link would move there.
    void next_account() {
        first_ = end_;
        while (end_ < rows_.size() && acc_no(end_) == acc_no(first_))
            ++end_;
    }

    void prn_acc_title() {
        chk_pg();
        put_stored(j_code_.start, acc_no(first_));
        put_stored(date_.start, rows_.get(first_, rows_.acc_name));
    }

    void draw_account() {
        prn_acc_title();
        put(credit_.start, locale(ledger_caption::chr_bf));
        put_figure(balance_, rows_.get(first_, rows_.open_bal));
        // A row without a date stands for an account without movement: it has an opening balance
        // and no voucher to draw or add up.
        if (rows_.get(first_, rows_.tr_date).empty())
            return;

        Movement total;
        for (std::size_t row = first_; row < end_; ++row) {
            draw_line(row);
            total += {rows_.get(row, rows_.debit), rows_.get(row, rows_.credit), 1};
        }
        // With one voucher the totals would only repeat its line, so they are left out.
        if (has_several_lines()) {
            draw_totals(total);
            rule(debit_, thick, 1.5);
            rule(credit_, thick, 1.5);
        }
    }

    void draw_line(std::size_t row) {
        const std::string_view code = trim(rows_.get(row, rows_.j_code));
        const QString j_code = locale.decode(code);
        const QString j_no = QString::number(rows_.get(row, rows_.j_no));
        const Date tr_date = rows_.get(row, rows_.tr_date);
        const Money debit = rows_.get(row, rows_.debit);
        const std::string particular =
            particular_of(rows_.get(row, rows_.tr_desc), rows_.get(row, rows_.docno));
        // The pieces are views into `particular`, which must live as long as they are used. The
        // first goes on the voucher's line and the others on lines of their own below it.
        const std::vector<std::string_view> pieces = cut_char(particular, particular_cells, locale.code_page);

        chk_pg();
        // Longer codes get smaller letters: up to 9 bytes size 9, 10 or 11 bytes size 8, and from
        // 12 bytes size 7. The length is that of the stored text, before decoding.
        put_right(j_code_.end(), j_code, {.size = code.size() > 11 ? 7 : code.size() > 9 ? 8 : 9});
        put(j_no_.start, j_no);
        put(date_.start, locale(tr_date));
        put_stored(particular_.start, pieces.empty() ? "" : pieces.front());
        put_unless_zero(debit_, debit);
        put_unless_zero(credit_, rows_.get(row, rows_.credit));
        put_figure(balance_, rows_.get(row, rows_.balance));
        put_stored(mark_.start, rows_.get(row, rows_.crdr_str));

        // Linked before the further pieces are drawn, while the voucher's own line is still the
        // current one.
        const QString voucher = voucher_file(j_code, j_no, tr_date);
        if (!voucher.isEmpty())
            link_line(voucher, top_of_voucher);
        for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
            chk_pg();
            put_stored(particular_.start, pieces[piece]);
        }
        // Counts rows, not accounts: the second of eight rows shows 25%. Without a voucher file
        // the empty name serves as the empty detail.
        context.notify("Generating Ledger PDF file", row + 1, rows_.size(),
                       voucher.isEmpty() ? voucher : "正在加入外部PDF鏈接 " + voucher);
    }

    /// Ends on the line below them, whose rules are the caller's.
    void draw_totals(const Movement& total) {
        chk_pg();
        rule(debit_, thick);
        rule(credit_, thick);
        chk_pg();
        put_right(debit_.end(), total_text(total.debit));
        put_right(credit_.end(), total_text(total.credit));
        chk_pg();
    }

    const GeneralLedger& rows_;
    const LedgerCriteria& criteria_;
    Column j_code_, j_no_, date_, particular_, debit_, credit_, balance_, mark_;
    /// The rows of the current account; none while the first header is drawn.
    std::size_t first_ = 0;
    // One past the last row of the account, and the row where the next account starts.
    std::size_t end_ = 0;
};

} // namespace

int gen_ledger_pdf(const Path& file, const GeneralLedger& ledger, const LedgerCriteria& criteria,
                   AccountLinks& links, const PdfContext& context) {
    LedgerPdf pdf{ledger, criteria, context};
    pdf.new_doc(file);
    pdf.draw(links);
    pdf.close_doc();
    // Pages count from 1 and drawing ends on the last one, so its number is the number of pages.
    return pdf.place().page;
}

} // namespace tavo
