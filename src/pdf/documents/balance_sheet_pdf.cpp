/*
 * Turns ledger sums into the rows of a balance sheet and writes them as a PDF. gen_bs_pdf computes
 * the figures and thins out zero lines, then balance_sheet_rows lays out the sections with their
 * subtotals and the running sums. The thinning has to come first, since the layout depends on
 * which runs a section has.
 */
#include "pdf/documents/balance_sheet_pdf.h"

#include "pdf/documents/statement_pdf.h"
#include "statements/rules/statement_reports.h"

namespace tavo {
namespace {

constexpr Text wait_notice{"Generating Balance Sheet, please wait...", "正在生成資產負債表, 請稍候...",
                           "正在生成资产负债表, 请稍候..."};

PdfRows balance_sheet_rows(const StatementFigures& figures, const PdfContext& context) {
    PdfRows rows;
    const auto add_sum = [&](const SectionSum& sum, RuleKind kind) {
        rows.add_between_rules(
            {.actype_des = context.locale(sum.caption), .ttl_amt = figures.sum(sum).front()}, kind);
    };
    for (const SectionFigures& section : figures) {
        rows.add_section(section, context.locale);
        // An empty section has its total printed on its last row, followed by a blank row. Several
        // runs with a total other than zero get a subtotal between rules; a single run gets none.
        if (section.runs.empty()) {
            rows.back().prn_ttlamt = true;
            rows.emplace_back();
        } else if (section.runs.size() > 1 && !section.total.is_zero()) {
            rows.add_between_rules({.ttl_amt = section.total.front()});
        }

        // A sum is printed right after the last section it covers, so this depends on the figures
        // coming in section order.
        if (section.number == net_current_assets.last) {
            add_sum(net_current_assets, RuleKind::single);
        } else if (section.number == net_assets.last) {
            add_sum(net_assets, RuleKind::twofold);
            rows.emplace_back();
        }
        context.notify(context.locale(wait_notice), section.number, std::size(balance_sheet_sections));
    }
    rows.emplace_back();
    add_sum(capital_and_reserves, RuleKind::twofold);
    return rows;
}

} // namespace

void gen_bs_pdf(const Path& file, const LedgerSums& sums, Period year, bool show_zero_balances,
                const AccountLinks& links, const PdfContext& context) {
    const Locale& locale = context.locale;
    StatementFigures figures = balance_sheet_figures(sums, year.end, year.start, locale);
    // With show_zero_balances off the test is false for each line. With it on, the account must
    // also have a place in links.
    for (SectionFigures& section : figures)
        section.drop_zero_lines(
            [&](const SectionLine& line) { return show_zero_balances && links.place_of(line.account); });

    const StatementStyle style{
        .title = balance_sheet_title(context.cosysblshtname),
        .left_condition = locale(Text{"As at Date: ", "截數日期: ", "截数日期: "}) + locale(year.end),
        .right_condition = show_zero_balances ? locale(zero_balances_option).trimmed() : QString{},
        .name_cells = 44,
        .amount_head = {"Balance", "結餘數", "结余数"},
        .total_head = {"Amount", "合計金額", "合计金额"},
        .prints_zero_amounts = true,
        .work = "Generating Balance Sheet PDF file"};
    write_statement(file, balance_sheet_rows(figures, context), style, links, context);
}

} // namespace tavo
