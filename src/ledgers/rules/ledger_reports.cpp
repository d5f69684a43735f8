#include "ledgers/rules/ledger_reports.h"

#include "gl_lib/catalogue.h"

namespace tavo {
namespace {

using Values = std::map<std::string, QString>;

constexpr Text ledger_by_document_title{"General Ledger Report - Sorting by Control Doc No.",
                                        "總明細帳報表 - 按控制文檔號分組列表",
                                        "总明细帐报表 - 按控制文档号分组列表"};

QString flag(bool is_on) {
    return is_on ? "1" : "0";
}

Values range_values(const TextRange& accounts, Period period, const Locale& locale) {
    return {{"startdate", locale(period.start)},
            {"enddate", locale(period.end)},
            {"startacc", locale.decode(accounts.start)},
            {"endacc", locale.decode(accounts.end)}};
}

/// What the general ledger and the monthly statement both hand to their layouts.
Values account_values(const TextRange& accounts, Period period, const Movement& total, const Locale& locale) {
    Values values = range_values(accounts, period, locale);
    values.insert({{"rep_acc_con", rep_acc_con(accounts, locale)},
                   {"chr_bf", locale(ledger_caption::chr_bf)},
                   {"chr_tr_total", locale(ledger_caption::chr_tr_total)},
                   {"chr_grand_total", locale(ledger_caption::chr_grand_total)},
                   {"gttl_debit", grouped_text(total.debit)},
                   {"gttl_credit", grouped_text(total.credit)},
                   {"gttl_bala", grouped_text(total.net())}});
    return values;
}

Values ledger_captions(const LedgerCriteria& criteria, const Locale& locale) {
    const auto option = [&](bool ticked, const Text& text) {
        return (ticked ? "[X] " : "[ ] ") + locale(text);
    };
    constexpr Text summary_only{"Show Control Document summary only", "顯示控制文檔交易統計數",
                                "显示控制文档交易统计数"};
    return {
        {"rep_title", locale(ledger_title(criteria.type))},
        {"rep_type", criteria.type == LedgerType::document_summary ? locale(summary_only) : QString{}},
        {"rep_fysa_con", rep_fysa_con(criteria.year_start, locale)},
        {"rep_option1", option(criteria.zero_balance, {"Include account with zero balance",
                                                       "包含結餘金額為零的科目", "包含结余金额为零的科目"})},
        {"rep_option3", option(criteria.no_movement_but_balance,
                               {"Include account with no movement but have account balance",
                                "包含無交易但有結餘的科目", "包含无交易但有结余的科目"})},
        {"rep_option4", option(criteria.no_movement_no_balance,
                               {"Include account with no movement and no period end balance",
                                "包含無交易且無結餘的科目", "包含无交易且无结余的科目"})},
        {"chr_doc_total", locale(Text{"Doc No. Total:", "控制文檔合計:", "控制文档合计:"})},
        {"chr_total", locale(Text{"Total:", "合計:", "合计:"})},
        {"reporttype", QString::number(static_cast<int>(criteria.type))}};
}

Values monthly_captions(const MonthlyCriteria& criteria, const Locale& locale) {
    const Text zero = criteria.zero_balance
                          ? Text{"Include zero balance", "包含結餘為零科目", "包含结余为零科目"}
                          : Text{"Not include zero balance", "不包含結餘為零科目", "不包含结余为零科目"};
    const Text no_movement = criteria.no_movement
                                 ? Text{"Include no movement", "包含無交易科目", "包含无交易科目"}
                                 : Text{"Not include no movement", "不包含無交易科目", "不包含无交易科目"};
    return {{"rep_title", locale(monthly_title)},
            {"rep_include_zero", locale(zero)},
            {"rep_include_nomov", locale(no_movement)}};
}

QString rep_tran_con(const JournalCriteria& criteria, const Locale& locale) {
    if (const Period* period = std::get_if<Period>(&criteria.range))
        return locale(Text{"Tran Date:  ", "交易日期:  ", "交易日期:  "}) + locale(period->start) + "-" +
               locale(period->end);

    const auto [start, end] = std::get<NumberRange>(criteria.range);
    if (start == 0 && end == 0)
        return locale(Text{"Tran No.:  Check all", "交易號: 全選", "交易号: 全选"});
    const QString bounds = start == 0 ? QString{"<= %1"}.arg(end)
                           : end == 0 ? QString{">= %1"}.arg(start)
                                      : QString{"%1 ~ %2"}.arg(start).arg(end);
    return setup_language(locale.language).chr_j_no + ": " + bounds;
}

Values document_captions(const DocumentCriteria& criteria, const Locale& locale) {
    const Text filter = criteria.zero_amount ? Text{"Include jobs with zero amount", "顯示結餘金額為零的項目",
                                                    "显示结余金额为零的项目"}
                                             : Text{"Not include jobs with zero amount",
                                                    "不顯示結餘金額為零的項目", "不显示结余金额为零的项目"};
    constexpr Text profit_and_loss{"A/C No.: All Profit & Loss Accounts", "科目編號: 所有的損益類會計科目",
                                   "科目编号: 所有的损益类会计科目"};
    constexpr Text all_accounts{"A/C No. : Check all", "科目編號: 全選", "科目编号: 全选"};
    constexpr Text all_documents{"Ctrl Doc:  Check all ", "控制文檔: 全選", "控制文档: 全选"};
    constexpr Text document_label{"Ctrl Doc: ", "控制文檔: ", "控制文档: "};
    return {{"rep_title", locale(document_title(criteria))},
            {"rep_reporttype", ""},
            {"rep_filter", locale(filter)},
            {"rep_acc_con", criteria.accounts
                                ? criteria.accounts->described(all_accounts, account_range_label, locale)
                                : locale(profit_and_loss)},
            {"rep_doc_con", criteria.documents.described(all_documents, document_label, locale)},
            {"chr_tr_date", locale(Text{"Date", "日期", "日期"})},
            {"chr_voucher_no", locale(Text{"Voucher No.", "傳票號碼", "凭证号码"})},
            {"chr_tr_desc", locale(Text{"Particular", "交易摘要", "交易摘要"})},
            {"chr_bf", locale(ledger_caption::chr_bf)},
            {"chr_doc_total", locale(document_caption::chr_doc_total)},
            {"chr_grand_total", locale(document_caption::chr_grand_total)}};
}

} // namespace

Text ledger_title(LedgerType type) {
    return type == LedgerType::by_document ? ledger_by_document_title : general_ledger_title;
}

Text document_title(const DocumentCriteria& criteria) {
    return criteria.detail ? document_caption::detail_title : document_caption::summary_title;
}

std::optional<Report> ledger_report(const ReportSource& source, const LedgerCriteria& criteria) {
    std::optional<GeneralLedger> rows =
        general_ledger(source.books, criteria, source.locale, source.progress);
    if (!rows)
        return std::nullopt;
    Values values = account_values(criteria.accounts, criteria.period, rows->grand_total, source.locale);
    values.merge(ledger_captions(criteria, source.locale));
    const char* layout = criteria.type == LedgerType::by_date       ? "gl_ledgr"
                         : criteria.type == LedgerType::by_document ? "gl_led2"
                                                                    : "gl_doc2";
    return titled_report(layout, std::move(*rows), source.sys_title, std::move(values));
}

std::optional<Report> monthly_report(const ReportSource& source, const MonthlyCriteria& criteria) {
    std::optional<MonthlyStatement> rows =
        monthly_statement(source.books, criteria, source.locale, source.progress);
    if (!rows)
        return std::nullopt;
    Values values = account_values(criteria.accounts, criteria.period, rows->grand_total, source.locale);
    values.merge(monthly_captions(criteria, source.locale));
    return titled_report(criteria.new_page ? "gl_xMon" : "gl_Month", std::move(*rows), source.sys_title,
                         std::move(values));
}

std::optional<Report> journal_report(const ReportSource& source, const JournalCriteria& criteria) {
    const Locale& locale = source.locale;
    JournalListing rows = journal_listing(source.books, criteria, locale, source.progress);
    if (rows.empty())
        return std::nullopt;
    const bool date_first = criteria.sorting == JournalSorting::date_first;
    return titled_report(date_first ? "gl_jourl_2" : "gl_jourl_1", std::move(rows), source.sys_title,
                         {{"rep_title", locale(journal_title)},
                          {"rep_tran_con", rep_tran_con(criteria, locale)},
                          {"rep_sorting_con", locale(date_first ? journal_by_date : journal_by_code)},
                          {"journalcode", locale.decode(criteria.j_code.value_or(""))},
                          {"journalname", locale.decode(criteria.j_name)}});
}

std::optional<Report> document_report(const ReportSource& source, const DocumentCriteria& criteria) {
    const Locale& locale = source.locale;
    ResultSet rows = criteria.detail
                         ? ResultSet{document_detail(source.books, criteria, locale, source.progress)}
                         : ResultSet{document_summary(source.books, criteria, locale, source.progress)};
    if (rows.empty())
        return std::nullopt;
    Values values = range_values(criteria.accounts.value_or(TextRange{}), criteria.period, locale);
    values.merge(document_captions(criteria, locale));
    values.insert({{"startdoc", locale.decode(criteria.documents.start)},
                   {"enddoc", locale.decode(criteria.documents.end)},
                   {"reporttype", criteria.detail ? "2" : "1"},
                   {"accounttype", criteria.accounts ? "2" : "1"},
                   {"checknewpage", flag(criteria.new_page)},
                   {"checkzeroamount", flag(criteria.zero_amount)}});
    const std::string layout =
        std::string{criteria.new_page ? "gl_docB" : "gl_docA"} + (criteria.detail ? "2" : "1");
    return titled_report(layout, std::move(rows), source.sys_title, std::move(values));
}

} // namespace tavo
