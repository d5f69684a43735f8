/*
 * Lists the sections of a profit and loss account as rows, puts each line of profit below the
 * section where its sum ends, and leaves the drawing to `write_statement`. The figures are worked
 * out first, then the rows, which keep pointers to them.
 */
#include "pdf/documents/profit_and_loss_pdf.h"

#include "pdf/documents/statement_pdf.h"
#include "platform/text/bytes.h"
#include "statements/rules/statement_reports.h"

namespace tavo {
namespace {

constexpr Text wait_notice{"Generating the Profit & Loss Account, Pls wait...", "正在生成損益表, 請稍候...",
                           "正在生成损益表, 请稍候..."};

PdfRow profit_row(const StatementFigures& figures, const ProfitLine& line, const Locale& locale) {
    PdfRow row{.actype_des = locale(line.sum.caption), .ttl_amt = figures.sum(line.sum).front()};
    // The base is the total of the sales section. If the line asks for no percentage, or
    // `percent_of_sales` gives none, the column stays blank.
    const auto percent = percent_of_sales(row.ttl_amt, figures.section(sales_section).total.front(), 1);
    if (line.with_percentage && percent)
        row.amt_percnt = trim(*percent);
    return row;
}

PdfRows profit_and_loss_rows(const StatementFigures& figures, const PdfContext& context) {
    PdfRows rows;
    for (const SectionFigures& section : figures) {
        rows.add_section(section, context.locale);
        // A single run that has lines already shows its total on the last of them, so the section
        // gets a sum of its own only from two runs on.
        if (section.runs.size() > 1)
            rows.add_between_rules({.ttl_amt = section.total.front()});
        for (const ProfitLine& line : profit_lines)
            if (line.sum.last == section.number)
                rows.add_between_rules(profit_row(figures, line, context.locale));
        rows.emplace_back();
        context.notify(context.locale(wait_notice), section.number, std::size(profit_and_loss_sections));
    }
    return rows;
}

} // namespace

void gen_pl_pdf(const Path& file, const LedgerSums& sums, Period period, const AccountLinks& links,
                const PdfContext& context) {
    const Locale& locale = context.locale;
    // Has to outlive the call of `write_statement`: the rows point at its lines until the last one
    // is drawn.
    const StatementFigures figures{sums, profit_and_loss_sections, {period}};
    const StatementStyle style{.title = profit_and_loss_title(context.cosyspftlossname),
                               .left_condition = locale(Text{"Date: From %1 To %2", "日期: 由 %1 至 %2"})
                                                     .arg(locale(period.start), locale(period.end)),
                               .name_cells = 37,
                               .amount_head = {"Amount", "金額", "金额"},
                               .total_head = {"Total Amt", "合計金額", "合计金额"},
                               .percentage_head = Text{"P.Rate(%)", "利率(%)"},
                               .work = "Generating Profit & Loss PDF file"};
    write_statement(file, profit_and_loss_rows(figures, context), style, links, context);
}

} // namespace tavo
