/*
 * Turns a statement of account into a printable report for customers or for suppliers. Each of the
 * two constant sides pairs the partner's accounting rules with its wording, so that one function
 * serves both. That function computes the rows first, then wraps them with the captions and the
 * named values for the layouts. The criteria have decided by then which rows exist, while the
 * options are handed on as plain values and change neither rows nor totals.
 */
#include "ledgers/rules/partner_reports.h"

namespace tavo {
namespace {

// Wording that both sides use. The names here do not recur in the two tables below, so adding a
// side's captions replaces none of these.
constexpr NamedText shared_captions[] = {
    {"rep_statement_date", {"Statement Date", "月結日期", "月结日期"}},
    {"rep_our_ref", {"Our Ref", "參考號", "参考号"}},
    {"rep_period", {"Period: ", "期間: ", "期间: "}},
    {"rep_inv_date", {"Trans Date", "交易日期"}},
    {"rep_inv_no", {"Doc No.", "控制文檔", "控制文档"}},
    {"rep_as_at", {"As At: ", "截至"}},
    {"rep_paid_date", {"Paid Date", "付款日期"}},
    {"rep_total", {"Total", "合計", "合计"}},
    {"rep_grand_total", {"Grand Total", "總計", "总计"}},
};

// The rep_pd2_ captions head the detail rows, which a customer statement has room for and a
// supplier statement has not.
constexpr NamedText customer_captions[] = {
    {"rep_statement", {"CUSTOMER STATEMENT", "客戶月結單", "客户月结单"}},
    {"rep_bf_amt", {"B/F Amt", "承上結餘\r尚欠/(預付)", "承上结余\r尚欠/(预付)"}},
    {"rep_inv_amt", {"Debit", "借方金額\r當期收費", "借方金额\r当期收费"}},
    {"rep_paid_amt", {"Credit", "貸方金額\r當期付款", "贷方金额\r当期付款"}},
    {"rep_ar_amt", {"A/R Amt", "結餘\r轉下期", "结余\r转下期"}},
    {"rep_amount", {"Paid Amt", "期後付款", "期后付款"}},
    {"rep_pd2_doc", {"Doc No.", "控制文檔", "控制文档"}},
    {"rep_pd2_date", {"Date", "交易日期"}},
    {"rep_pd2_ref", {"Ref No.", "參考號", "参考号"}},
    {"rep_pd2_desc", {"Description", "交易摘要"}},
    {"rep_pd2_dr", {"Dr", "借方"}},
    {"rep_pd2_cr", {"Cr", "貸方", "贷方"}},
};

// A supplier's invoice is a credit, so rep_inv_amt reads Credit and rep_paid_amt reads Debit, the
// reverse of the customer table.
constexpr NamedText supplier_captions[] = {
    {"rep_statement", {"SUPPLIER STATEMENT", "供應商月結單", "供应商月结单"}},
    {"rep_bf_amt", {"B/F Amt", "承上結余", "承上结余"}},
    {"rep_inv_amt", {"Credit", "貸方金額", "贷方金额"}},
    {"rep_paid_amt", {"Debit", "借方金額", "借方金额"}},
    {"rep_ar_amt", {"A/P Amt", "未付金額", "未付金额"}},
    {"rep_amount", {"Paid Amt", "付款金額", "付款金额"}},
};

// The value of rep_pd2_title while detail is on. It is not the field detail_title of a
// PartnerSide, which is a report title.
constexpr Text detail_title{"[X] Show current period detail by control doc no.",
                            "[X] 按控制文檔號顯示當期交易明細", "[X] 按控制文档号显示当期交易明细"};

} // namespace

// The partner is held by reference and the captions as a span, so both must refer to objects that
// live as long as this one, as these namespace constants do.
const PartnerSide receivables{.partner = customer,
                              .name = "gl_ar_stat",
                              .noun = {"Customer", "客戶", "客户"},
                              .detail_title = {"Accounts Receivable Detail Analysis Report",
                                               "應收帳款明細分析報表", "应收帐款明细分析报表"},
                              .summary_title = {"Accounts Receivable Summary Analysis Report",
                                                "應收帳款統計分析報表", "应收帐款统计分析报表"},
                              .paid_after = {"Paid after \r%1", "在: %1\r期後付款", "在: %1\r期后付款"},
                              .captions = customer_captions};

const PartnerSide payables{.partner = supplier,
                           .name = "gl_ap_stat",
                           .noun = {"Supplier", "供應商", "供应商"},
                           .detail_title = {"Accounts Payable Detail Analysis Report", "應付帳款明細分析報表",
                                            "应付帐款明细分析报表"},
                           .summary_title = {"Accounts Payable Summary Analysis Report",
                                             "應付帳款統計分析報表", "应付帐款统计分析报表"},
                           .paid_after = {"Paid after \r%1", "在: %1\r期后付款"},
                           .captions = supplier_captions};

// A kind that is neither statement nor detail_analysis gets the summary title, so a new kind needs
// a branch of its own.
Text partner_report_title(const PartnerSide& side, PartnerReport kind) {
    return kind == PartnerReport::statement         ? Text{"Statement", "月結單", "月结单"}
           : kind == PartnerReport::detail_analysis ? side.detail_title
                                                    : side.summary_title;
}

Report partner_report(Books& books, const PartnerSide& side, const StatementCriteria& criteria,
                      const PartnerReportOptions& options, const Locale& locale, const Progress& progress) {
    StatementOfAccount rows = statement_of_account(books, side.partner, criteria, locale, progress);
    // Copied here because the rows are moved into the report below, before the totals are handed
    // over.
    const DocumentFigures total = rows.grand_total;
    // The number completes the layout's name: the summary of the payables, kind 3, is gl_ap_stat3.
    const int number = static_cast<int>(options.kind);
    const QString start = locale.decode(criteria.accounts.start);
    const QString end = locale.decode(criteria.accounts.end);
    const QString accounts = criteria.all_partners ? locale(Text{"all", "所有"}) : start + " - " + end;

    Captioned report{side.name + std::to_string(number), std::move(rows), locale, shared_captions};
    // A partner without detail rows gets neither of these two names. With detail switched off, the
    // title is still passed, but as an empty text.
    if (side.partner.has_detail)
        report.with("ncheckdocdetail", criteria.detail)
            .with("rep_pd2_title", criteria.detail ? detail_title : Text{});
    // The grand totals cover just the documents that the criteria kept: with paid_documents off, a
    // document that is settled at the end of the period is in neither the rows nor the totals.
    return report.with(side.captions)
        .with("rep_title", partner_report_title(side, options.kind))
        .with("rep_acc_con", locale(side.noun) + ": " + accounts)
        .with("rep_cf_paid", locale(side.paid_after).arg(locale(criteria.period.end)))
        .with("startdate", criteria.period.start)
        .with("enddate", criteria.period.end)
        .with("statementdate", criteria.period.end)
        .with("startaccno", start)
        .with("endaccno", end)
        .with("nreporttype", number)
        .with("nallbuyer", criteria.all_partners)
        .with("nprintdocno", criteria.paid_documents)
        .with("ncheckdocno", options.later_payments)
        .with("nzerobalance", options.zero_balance)
        .with("nnomovement", options.no_movement)
        .with("gttl_open", total.open_bal)
        .with("gttl_dr", total.debit)
        .with("gttl_cr", total.credit)
        .with("gttl_bala", total.balance)
        .with("gttl_cf", total.cf_pay);
}

} // namespace tavo
