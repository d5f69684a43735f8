/*
 * Turns criteria into finished reports. Each report function has its rows built by the matching
 * rules module, gives nothing if there is nothing to print, picks a layout by name, and attaches
 * captions and totals under the names that the layout receives. The general ledger and the monthly
 * statement share report_of_accounts, and with_ranges adds the dates and accounts for these two
 * and for the document report. The rows are moved into the report, so whatever else is needed from
 * them must be taken out beforehand.
 */
#include "ledgers/rules/ledger_reports.h"

#include "gl_lib/catalogue.h"

namespace tavo {
namespace {

namespace text {

// The wordings stand in the order English, traditional Chinese, simplified Chinese.
constexpr Text ledger_by_document_title{"General Ledger Report - Sorting by Control Doc No.",
                                        "總明細帳報表 - 按控制文檔號分組列表",
                                        "总明细帐报表 - 按控制文档号分组列表"};
constexpr Text summary_only{"Show Control Document summary only", "顯示控制文檔交易統計數",
                            "显示控制文档交易统计数"};
constexpr Text zero_balance{"Include account with zero balance", "包含結餘金額為零的科目",
                            "包含结余金额为零的科目"};
constexpr Text only_balance{"Include account with no movement but have account balance",
                            "包含無交易但有結餘的科目", "包含无交易但有结余的科目"};
constexpr Text nothing{"Include account with no movement and no period end balance",
                       "包含無交易且無結餘的科目", "包含无交易且无结余的科目"};

constexpr Text with_zero{"Include zero balance", "包含結餘為零科目", "包含结余为零科目"};
constexpr Text without_zero{"Not include zero balance", "不包含結餘為零科目", "不包含结余为零科目"};
constexpr Text with_unmoved{"Include no movement", "包含無交易科目", "包含无交易科目"};
constexpr Text without_unmoved{"Not include no movement", "不包含無交易科目", "不包含无交易科目"};

constexpr Text with_zero_jobs{"Include jobs with zero amount", "顯示結餘金額為零的項目",
                              "显示结余金额为零的项目"};
constexpr Text without_zero_jobs{"Not include jobs with zero amount", "不顯示結餘金額為零的項目",
                                 "不显示结余金额为零的项目"};
constexpr Text all_documents{"Ctrl Doc:  Check all ", "控制文檔: 全選", "控制文档: 全选"};
constexpr Text document_label{"Ctrl Doc: ", "控制文檔: ", "控制文档: "};

} // namespace text

// Takes the report by value and hands it back, so that callers can go on chaining captions.
// Account numbers are stored in the company's code page and need decoding, unlike the dates.
Captioned with_ranges(Captioned report, const TextRange& accounts, Period period, const Locale& locale) {
    return report.with("startdate", period.start)
        .with("enddate", period.end)
        .with("startacc", locale.decode(accounts.start))
        .with("endacc", locale.decode(accounts.end));
}

/// What the general ledger and the monthly statement both hand to their layouts.
template <class Rows, class Criteria>
Captioned report_of_accounts(const char* layout, Rows rows, const Criteria& criteria, const Locale& locale) {
    // Copied out first, because the next statement moves the rows away.
    const Movement total = rows.grand_total;
    return with_ranges({layout, std::move(rows), locale}, criteria.accounts, criteria.period, locale)
        .with("rep_acc_con", rep_acc_con(criteria.accounts, locale))
        .with("chr_bf", ledger_caption::chr_bf)
        .with("chr_tr_total", ledger_caption::chr_tr_total)
        .with("chr_grand_total", ledger_caption::chr_grand_total)
        .with("gttl_debit", total.debit)
        .with("gttl_credit", total.credit)
        .with("gttl_bala", total.net());
}

// Words the filter of the journal report: a span of dates if the range holds a Period, otherwise a
// span of voucher numbers.
QString rep_tran_con(const JournalCriteria& criteria, const Locale& locale) {
    if (const Period* period = std::get_if<Period>(&criteria.range))
        return locale(Text{"Tran Date:  ", "交易日期:  ", "交易日期:  "}) + locale(period->start) + "-" +
               locale(period->end);

    const auto [start, end] = std::get<NumberRange>(criteria.range);
    // Zero stands for an open end, so two zeros mean every number.
    if (start == 0 && end == 0)
        return locale(Text{"Tran No.:  Check all", "交易號: 全選", "交易号: 全选"});
    // 0 and 50 give "<= 50", 10 and 0 give ">= 10", 10 and 50 give "10 ~ 50". Both open was dealt
    // with above, so at least one bound is set here.
    const QString bounds = start == 0 ? QString{"<= %1"}.arg(end)
                           : end == 0 ? QString{">= %1"}.arg(start)
                                      : QString{"%1 ~ %2"}.arg(start).arg(end);
    return setup_language(locale.language).chr_j_no + ": " + bounds;
}

// Criteria without an account range mean the profit and loss accounts, not all accounts. A range
// that is present describes itself, with "Check all" as the wording it may use.
QString document_accounts_caption(const DocumentCriteria& criteria, const Locale& locale) {
    constexpr Text profit_and_loss{"A/C No.: All Profit & Loss Accounts", "科目編號: 所有的損益類會計科目",
                                   "科目编号: 所有的损益类会计科目"};
    constexpr Text all{"A/C No. : Check all", "科目編號: 全選", "科目编号: 全选"};
    return criteria.accounts ? criteria.accounts->described(all, account_range_label, locale)
                             : locale(profit_and_loss);
}

} // namespace

// Only the ledger sorted by document has a title of its own. The document summary goes under the
// general title and is told apart by rep_type.
Text ledger_title(LedgerType type) {
    return type == LedgerType::by_document ? text::ledger_by_document_title : general_ledger_title;
}

Text document_title(const DocumentCriteria& criteria) {
    return criteria.detail ? document_caption::detail_title : document_caption::summary_title;
}

std::optional<Report> ledger_report(const ReportSource& source, const LedgerCriteria& criteria) {
    const Locale& locale = source.locale;
    std::optional<GeneralLedger> rows = general_ledger(source.books, criteria, locale, source.progress);
    // An empty optional means that there is nothing to report. The test has to come before the
    // rows are moved out below.
    if (!rows)
        return std::nullopt;
    // by_date and by_document are named, and the remaining type, document_summary, falls through
    // to the last layout.
    const char* layout = criteria.type == LedgerType::by_date       ? "gl_ledgr"
                         : criteria.type == LedgerType::by_document ? "gl_led2"
                                                                    : "gl_doc2";
    // Shows a criterion as a ticked or empty box before its caption, so the printed report records
    // both the options chosen and those left out. The return type is spelled out so that the
    // joined text is a finished QString.
    const auto option = [&](bool ticked, const Text& caption) -> QString {
        return (ticked ? "[X] " : "[ ] ") + locale(caption);
    };
    return report_of_accounts(layout, std::move(*rows), criteria, locale)
        .with("rep_title", ledger_title(criteria.type))
        .with("rep_type", criteria.type == LedgerType::document_summary ? text::summary_only : Text{})
        .with("rep_fysa_con", rep_fysa_con(criteria.year_start, locale))
        .with("rep_option1", option(criteria.zero_balance, text::zero_balance))
        .with("rep_option3", option(criteria.no_movement_but_balance, text::only_balance))
        .with("rep_option4", option(criteria.no_movement_no_balance, text::nothing))
        .with("chr_doc_total", Text{"Doc No. Total:", "控制文檔合計:", "控制文档合计:"})
        .with("chr_total", Text{"Total:", "合計:", "合计:"})
        .with("reporttype", static_cast<int>(criteria.type))
        .titled(source.sys_title);
}

std::optional<Report> monthly_report(const ReportSource& source, const MonthlyCriteria& criteria) {
    const Locale& locale = source.locale;
    std::optional<MonthlyStatement> rows = monthly_statement(source.books, criteria, locale, source.progress);
    if (!rows)
        return std::nullopt;
    // With a new page for each account, monthly_statement adds no grand total rows. The gttl_
    // figures are handed over in both cases.
    return report_of_accounts(criteria.new_page ? "gl_xMon" : "gl_Month", std::move(*rows), criteria, locale)
        .with("rep_title", monthly_title)
        .with("rep_include_zero", criteria.zero_balance ? text::with_zero : text::without_zero)
        .with("rep_include_nomov", criteria.no_movement ? text::with_unmoved : text::without_unmoved)
        .titled(source.sys_title);
}

std::optional<Report> journal_report(const ReportSource& source, const JournalCriteria& criteria) {
    const Locale& locale = source.locale;
    JournalListing rows = journal_listing(source.books, criteria, locale, source.progress);
    // The rows can be empty even though lines matched, namely when none of their vouchers has a
    // header.
    if (rows.empty())
        return std::nullopt;
    const bool date_first = criteria.sorting == JournalSorting::date_first;
    // The layout numbers run against the enum: date_first is 1 but prints with gl_jourl_2, and
    // code_first is 2 but prints with gl_jourl_1.
    return Captioned{date_first ? "gl_jourl_2" : "gl_jourl_1", std::move(rows), locale}
        .with("rep_title", journal_title)
        .with("rep_tran_con", rep_tran_con(criteria, locale))
        .with("rep_sorting_con", date_first ? journal_by_date : journal_by_code)
        .with("journalcode", locale.decode(criteria.j_code.value_or("")))
        .with("journalname", locale.decode(criteria.j_name))
        .titled(source.sys_title);
}

std::optional<Report> document_report(const ReportSource& source, const DocumentCriteria& criteria) {
    const auto& [books, sys_title, locale, progress] = source;
    // Detail and summary rows are different types, so both are turned into a plain ResultSet to
    // share the rest of the function. Their typed column members are no longer at hand after this.
    ResultSet rows = criteria.detail ? ResultSet{document_detail(books, criteria, locale, progress)}
                                     : ResultSet{document_summary(books, criteria, locale, progress)};
    if (rows.empty())
        return std::nullopt;
    // The letter tells whether a new page is wanted and the digit whether it is the detail: a
    // summary without new pages is gl_docA1, a detail with them gl_docB2.
    const std::string layout =
        std::string{criteria.new_page ? "gl_docB" : "gl_docA"} + (criteria.detail ? "2" : "1");
    // Without an account range, startacc and endacc come from a default TextRange. Only
    // rep_acc_con and accounttype then tell that the profit and loss accounts were meant.
    return with_ranges({layout, std::move(rows), locale}, criteria.accounts.value_or(TextRange{}),
                       criteria.period, locale)
        .with("rep_title", document_title(criteria))
        .with("rep_reporttype", Text{})
        .with("rep_filter", criteria.zero_amount ? text::with_zero_jobs : text::without_zero_jobs)
        .with("rep_acc_con", document_accounts_caption(criteria, locale))
        .with("rep_doc_con", criteria.documents.described(text::all_documents, text::document_label, locale))
        .with("chr_tr_date", Text{"Date", "日期"})
        .with("chr_voucher_no", Text{"Voucher No.", "傳票號碼", "凭证号码"})
        .with("chr_tr_desc", Text{"Particular", "交易摘要"})
        .with("chr_bf", ledger_caption::chr_bf)
        .with("chr_doc_total", document_caption::chr_doc_total)
        .with("chr_grand_total", document_caption::chr_grand_total)
        .with("startdoc", locale.decode(criteria.documents.start))
        .with("enddoc", locale.decode(criteria.documents.end))
        .with("reporttype", criteria.detail ? 2 : 1)
        .with("accounttype", criteria.accounts ? 2 : 1)
        .with("checknewpage", criteria.new_page)
        .with("checkzeroamount", criteria.zero_amount)
        .titled(sys_title);
}

} // namespace tavo
