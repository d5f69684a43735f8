/*
 * Turns the figures of a statement into a flat list of rows and draws each on a line of its own,
 * followed by two blocks for signatures. The list is built first; `write_statement` then opens the
 * file, which sets the columns and draws the first header, draws the rows and saves. Style, links
 * and context are held by reference and must live until the file is closed.
 */
#include "pdf/documents/statement_pdf.h"

#include "pdf/documents/report_pdf.h"

namespace tavo {
namespace {

class StatementPdf : public ReportPdf {
public:
    StatementPdf(const StatementStyle& style, const AccountLinks& links, const PdfContext& context)
        : ReportPdf(context), style_(style), links_(links) {}

    void draw(const PdfRows& rows) {
        for (std::size_t done = 0; const PdfRow& row : rows) {
            chk_pg();
            draw_row(row);
            // `link_to_ledger` does more than word the notice: it lays the link on the current
            // line, so it has to run before the next `chk_pg` moves on.
            context.notify(style_.work, ++done, rows.size(), link_to_ledger(row));
        }
        draw_signatures();
    }

private:
    void init_tic_hd() override {
        c_rep_title = locale(style_.title);
        number_ = add_column(28, locale(Text{"A/C No.", "科目編號", "科目编号"}));
        // With the 37 cells of the profit and loss account, the columns and the four gaps take 28
        // + 37 + 18 + 18 + 6 + 4 = 111 cells. They run from 5 to about 201.5 mm, inside the frame,
        // which ends at 205.
        name_ = add_column(style_.name_cells, locale(Text{"A/C Name", "科目名稱", "科目名称"}));
        amount_ = add_column(18, locale(style_.amount_head));
        total_ = add_column(18, locale(style_.total_head));
        // Without this head `percentage_` stays as it was initialised, with an empty caption at 0,
        // so the header can put it without a test.
        if (style_.percentage_head)
            percentage_ = add_column(6, locale(*style_.percentage_head));
    }

    void ptr_tic_hd() override {
        draw_top(locale(Text{"Issue At:", "列印時間:", "列印时间:"}));
        chk_pg();
        put(n_left_margin, style_.left_condition);
        put(flush_right(style_.right_condition), style_.right_condition);
        draw_frame();
        chk_pg();
        put(number_.start, locale(Text{"A/C Type", "科目類型", "科目类型"}));
        chk_pg();
        for (const Column* column : {&number_, &name_, &amount_, &total_})
            put(column->start + 5, column->head);
        put(percentage_.start, percentage_.head);
        draw_rules_under_heads();
        // The move that turned the page is still added after this header. With the extra line
        // here, a later page has a blank line between the rules and its first row; the first page
        // has none.
        if (n_page_no > 1)
            chk_pg();
    }

    void draw_row(const PdfRow& row) {
        put(number_.start, row.actype_des);
        put_stored(number_.start + 4, row.group1_des);
        if (row.line)
            draw_line(*row.line);
        if (row.line_type == RuleKind::single)
            rule(total_, thick);
        else if (row.line_type == RuleKind::twofold)
            double_rule(total_);
        if (row.prn_ttlamt || !row.ttl_amt.is_zero())
            put_figure(total_, row.ttl_amt);
        put_stored(percentage_.start, row.amt_percnt);
    }

    void draw_line(const SectionLine& line) {
        // A line of profit has only its caption.
        put_stored(number_.start + 8, line.account ? line.acc_no : line.acc_name);
        if (line.account)
            put_stored(name_.start, line.acc_name);
        if (style_.prints_zero_amounts || !line.amounts.is_zero())
            put_figure(amount_, line.amounts.front());
    }

    /// Returns what the wait window says of the link, if there is one.
    QString link_to_ledger(const PdfRow& row) {
        const PdfPlace* target = row.line ? links_.place_of(row.line->account) : nullptr;
        if (!target)
            return {};
        link_line(links_.ledger_file, *target);
        return "Acc No.=" + locale.decode(row.line->acc_no) +
               QString{"\nPage No.=%1\nTop=%2"}.arg(target->page).arg(target->top);
    }

    void draw_signatures() {
        const qreal left = number_.start + 10;
        const qreal right = amount_.start;
        chk_pg(2);
        put(left, locale(Text{"Prepared By:", "編制人:", "编制人:"}));
        put(right, locale(Text{"Approved By:", "審核人:", "审核人:"}));
        // Four lines leave 20 mm above the rule to sign in.
        chk_pg(4);
        for (const qreal start : {left, right})
            document().draw_box({start, n_top_y, number_.width, 0}, {thick, Qt::black});
        for (const Text& caption : {Text{"Name:", "簽署:", "签署:"}, Text{"Date:", "日期:"}}) {
            chk_pg();
            put(left, locale(caption));
            put(right, locale(caption));
        }
    }

    const StatementStyle& style_;
    const AccountLinks& links_;
    Column number_, name_, amount_, total_, percentage_{};
};

} // namespace

void PdfRows::add_section(const SectionFigures& section, const Locale& locale) {
    push_back({.actype_des = locale(section.section.name)});
    for (const GroupRun& run : section.runs) {
        if (!run.group1.empty())
            push_back({.group1_des = run.group1});
        for (const SectionLine& line : run.lines)
            push_back({.line = &line});
        // Tests the run's own lines, as the last row may be the group's code or the section's
        // name. A run without lines therefore shows no total.
        if (!run.lines.empty())
            back().ttl_amt = run.total.front();
    }
}

void PdfRows::add_between_rules(const PdfRow& total, RuleKind kind) {
    // Makes three rows: with the first on baseline 100, the rules lie at 100 and 110 and the total
    // stands at 105.
    insert(end(), {{.line_type = kind}, total, {.line_type = kind}});
}

void write_statement(const Path& file, const PdfRows& rows, const StatementStyle& style,
                     const AccountLinks& links, const PdfContext& context) {
    StatementPdf pdf{style, links, context};
    pdf.new_doc(file);
    pdf.draw(rows);
    pdf.close_doc();
}

} // namespace tavo
