/*
 * Turns the figures of each financial statement into a printable report: a layout name, the rows
 * worked out by the matching rules function, and the named values that the layout reads. Every
 * builder unpacks the same kind of report source, runs its calculation with the caller's progress
 * and wraps the rows together with the shared captions. It then chains on its own captions, flags
 * and criteria, and puts the system title on last. The builders keep no state between calls.
 */
#include "statements/rules/statement_reports.h"

namespace tavo {
namespace {

// Captions under the names that the statements have in common. A builder that passes one of these
// names to `with` supplies its own wording for it, as the two-dates sheet does with `rep_group1`,
// so a change here does not reach the statements that reword the entry.
constexpr NamedText common_captions[] = {
    {"rep_issue_at", {"Issue At:", "列印時間:", "列印时间:"}},
    {"rep_pageno", {"Page No.:", "頁碼:", "页码:"}},
    {"rep_st_date", {"Date: From", "日期: 由"}},
    {"rep_ed_date", {"To", "至"}},
    {"rep_acc_no", {"A/C No.", "科目編號", "科目编号"}},
    {"rep_acc_name", {"A/C Name", "科目名稱", "科目名称"}},
    {"rep_actype_des", {"A/C Type", "科目類型", "科目类型"}},
    {"rep_group1", {"Group-I", "組別-I", "组别①"}},
    {"rep_group", {"Print Summary", "只列印統計數", "只列印统计数"}},
    {"rep_classify", {"Reclassify", "重新分類", "重新分类"}},
    {"rep_balance", {"Balance", "結餘數", "结余数"}},
    {"rep_amount", {"Amount", "金額", "金额"}},
    {"rep_ttl_amt", {"Total Amount", "合計金額", "合计金额"}},
    {"rep_amt_percnt", {"Percent(%)", "百分比(%)"}},
};

/// A report with the common captions, to which a statement adds its own or words some differently.
struct StatementReport : Captioned {
    StatementReport(const char* layout, ResultSet rows, const Locale& locale)
        : Captioned(layout, std::move(rows), locale, common_captions) {}
};

} // namespace

// Only 2 selects the other title. Any other number, zero included, falls through to the plain
// balance sheet, so an unfamiliar setting still gets a title.
Text balance_sheet_title(int cosysblshtname) {
    if (cosysblshtname == 2)
        return {"Statement of Financial Position", "財務狀況表", "财务状况表"};
    return {"Balance Sheet", "資產負債表", "资产负债表"};
}

// Falls through in the same way, with 2 and 3 as the alternatives. Both profit and loss builders
// take their heading from here, so the two agree for the same setting.
Text profit_and_loss_title(int cosyspftlossname) {
    if (cosyspftlossname == 2)
        return {"Income Statement", "收益表"};
    if (cosyspftlossname == 3)
        return {"Statement of Comprehensive Income", "全面收益表"};
    return {"Profit and Loss Account", "損益表", "损益表"};
}

// `debit_and_credit` changes only the layout. The rows hold the net, debit and credit movements in
// either case, and both layouts are given the captions for all of them.
Report trial_balance_report(const ReportSource& source, const TrialBalanceCriteria& criteria,
                            bool debit_and_credit) {
    const auto& [books, sys_title, locale, progress] = source;
    return StatementReport{debit_and_credit ? "gl_ptb1a" : "gl_ptb1",
                           trial_balance(books, criteria, locale, progress), locale}
        .with("rep_title", trial_balance_title)
        .with("rep_acc_type", Text{"A/C Type", "科目類型", "科目类型"})
        .with("rep_bf_balance", Text{"Brought Forward Dr(Cr)", "期初數 - 借(貸)", "期初数 - 借(贷)"})
        .with("rep_pd_balance", Text{"Period Balance Dr(Cr)", "期間數 - 借(貸)", "期间数 - 借(贷)"})
        .with("rep_pd_debit", Text{"Period Debit", "期間數 - 借方", "期间数 - 借方"})
        .with("rep_pd_credit", Text{"Period (Credit)", "期間數 - (貸方)", "期间数 - (贷方)"})
        .with("rep_cf_balance", Text{"Carried Forward Dr(Cr)", "期末數 - 借(貸)", "期末数 - 借(贷)"})
        .with("rep_total", trial_balance_total)
        .with("rep_option", debit_and_credit_option)
        .with("rep_fysa_con", rep_fysa_con(criteria.year_start, locale))
        .with(criteria.period)
        .titled(sys_title);
}

Report balance_sheet_report(const ReportSource& source, const BalanceSheetCriteria& criteria,
                            int cosysblshtname) {
    const auto& [books, sys_title, locale, progress] = source;
    // `rep_show_zero` is passed in either case, as an empty text when zero balances are not to be
    // shown.
    return StatementReport{"gl_blsht", balance_sheet(books, criteria, locale, progress), locale}
        .with("rep_title", balance_sheet_title(cosysblshtname))
        .with("rep_asat_date", Text{"As at Date:", "截數日期:", "截数日期:"})
        .with("rep_show_zero", criteria.show_zero_balances ? zero_balances_option : Text{})
        .with("rep_fysa_con", rep_fysa_con(criteria.year_start, locale))
        .with("d_asatdate", criteria.as_at)
        .with("n_checkgroup", criteria.summary)
        .with("n_checkclassify", criteria.reclassify)
        .titled(sys_title);
}

Report two_dates_report(const ReportSource& source, const TwoDatesCriteria& criteria, int cosysblshtname) {
    const auto& [books, sys_title, locale, progress] = source;
    constexpr Text two_columns{" (2 Columns)", " (兩欄)", " (两栏)"};
    // The title is joined from two texts, so each is put into the locale's language first and the
    // results are added. The suffix brings its own leading space: in English the outcome is
    // "Balance Sheet (2 Columns)".
    return StatementReport{"gl_blsht2", balance_sheet_at_two_dates(books, criteria, locale, progress), locale}
        .with("rep_title", locale(balance_sheet_title(cosysblshtname)) + locale(two_columns))
        .with("rep_asat_date", Text{"As at Date:", "截止日期:"})
        .with("rep_group1", Text{"Group-I", "排序-I", "组别-I"})
        .with("rep_balance2", Text{"Balance", "結餘數", "结余数"})
        .with("rep_ttl_amt2", Text{"Total Amount", "合計金額", "合计金额"})
        .with("d_asatdate1", criteria.first)
        .with("d_asatdate2", criteria.second)
        .with("n_checkgroup", criteria.summary)
        .titled(sys_title);
}

Report profit_and_loss_report(const ReportSource& source, const ProfitAndLossCriteria& criteria,
                              int cosyspftlossname) {
    const auto& [books, sys_title, locale, progress] = source;
    return StatementReport{"gl_pflos", profit_and_loss(books, criteria, locale, progress), locale}
        .with("rep_title", profit_and_loss_title(cosyspftlossname))
        .with("n_checkgroup", criteria.summary)
        .with(criteria.period)
        .titled(sys_title);
}

Report twelve_columns_report(const ReportSource& source, const TwelveColumnsCriteria& criteria,
                             int cosyspftlossname) {
    const auto& [books, sys_title, locale, progress] = source;
    // The calculation calls `columns()` on the same criteria again, so the headings made from this
    // list line up with the amounts: `rep_amt3` belongs to `amt_3`.
    const std::vector<Period> columns = criteria.columns();
    const int used = static_cast<int>(columns.size());
    StatementReport report{"gl_pflos_12col", profit_and_loss_in_columns(books, criteria, locale, progress),
                           locale};
    // All twelve headings are set, used or not, so that each name has a value. With monthly
    // columns from 15 January to 10 March, `used` is 3: `rep_amt1` runs from 15 to 31 January,
    // `rep_amt3` from 1 to 10 March, and `rep_amt4` to `rep_amt12` are empty strings.
    for (int column = 0; column < n_maxcolumn; ++column)
        report.with("rep_amt" + std::to_string(column + 1),
                    column < used ? locale(columns[column].start) + "\rTo\r" + locale(columns[column].end)
                                  : QString{});
    return report.with("rep_title", profit_and_loss_title(cosyspftlossname))
        .with("rep_group1", Text{"Group-I", "排序-I", "组别①"})
        .with("rep_acc_name", Text{"A/C Name", "會計名稱", "会计名称"})
        .with("n_checkgroup", criteria.summary)
        .with("n_reptype", static_cast<int>(criteria.span))
        .with("n_columncount", used)
        .with("n_maxcolumn", n_maxcolumn)
        .with(criteria.range)
        .titled(sys_title);
}

Report equity_report(const ReportSource& source, const EquityCriteria& criteria) {
    const auto& [books, sys_title, locale, progress] = source;
    // Worked out before the report is built, because its parts go separate ways: the rows are
    // moved into the report, while the grand totals stay in `changes` and are read afterwards as
    // named values. Only `rows` is moved from, so `totals` is still intact by then.
    ChangesInEquity changes = changes_in_equity(books, criteria, locale, progress);
    constexpr Text in_detail{" - Check detail record", " - 顯示明細交易", " - 显示明细交易"};
    return StatementReport{criteria.detail ? "gl_equ_st_dt" : "gl_equ_stat", std::move(changes.rows), locale}
        .with("rep_title", locale(equity_title) + locale(criteria.detail ? in_detail : Text{}))
        .with("rep_ys_mm", Text{"Year Start: Month", "年份開始: 月", "年份开始: 月"})
        .with("rep_ys_dd", Text{"Day", "日"})
        .with("rep_st_date", Text{"Date: From", "期間: 由", "期间: 由"})
        .with("rep_period", Text{"Period", "期間", "期间"})
        .with("rep_tr_date", Text{"Tran Date", "交易日期"})
        .with("rep_tr_desc", Text{"Particular", "交易摘要"})
        .with("rep_share_cap", Text{"Share Capital", "股權", "股权"})
        .with("rep_resrv_dis", Text{"Retained Earnings", "保留溢利"})
        .with("rep_resrv_oth", Text{"Other Reserves", "其他儲備", "其他储备"})
        .with("rep_ttl_amt", Text{"Total Amount", "合計", "合计"})
        .with("rep_balance", Text{"Balance", "結餘數", "结馀数"})
        .with("gn_ys_mm", criteria.month)
        .with("gn_ys_dd", criteria.day)
        .with("gn_start_yyyy", criteria.from_year)
        .with("gn_end_yyyy", criteria.to_year)
        .with("gnischkdetail", criteria.detail)
        .with("gttl_share_cap", changes.totals.share_cap)
        .with("gttl_resrv_dis", changes.totals.resrv_dis)
        .with("gttl_resrv_oth", changes.totals.resrv_oth)
        .with("gttl_ttl_amt", changes.totals.total())
        .with(criteria.range())
        .titled(sys_title);
}

} // namespace tavo
