// Customer and supplier statements: one criteria screen for both.
#include "ledgers/rules/partner_reports.h"
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

constexpr Text date_from{"Statement Date: from", "月結日期:", "月结日期:"};
constexpr Text date_to{"to", "至:"};
constexpr Text later_payments{" Also print payment after statement date", " 同時列印月結日期之後的付款",
                              " 同时列印月结日期之后的付款"};
constexpr Text detail{" Show current period detail by control doc no.", " 按控制文檔號顯示當期交易明細",
                      " 按控制文档号显示当期交易明细"};
constexpr Text paid_documents{" Include invoice that has been paid", " 包括已付清的發票",
                              " 包括已付清的发票"};
constexpr Text reversed_dates{"Please select the date after the starting date !",
                              "請選擇開始日期之後的日期範圍!", "请选择开始日期之后的日期范围!"};
constexpr Text processing{"Enquiry is processing ... please wait!"};

} // namespace text

/// What the two screens do not share.
struct Variant {
    // The constexpr variants below can only hold a reference to an object of static storage
    // duration.
    const PartnerSide& side;
    const char* window_name;
    Text caption;
    Text detail_analysis;
    Text summary_analysis;
    Text all;
    Text zero_balance;
    Text no_movement;
    Text reversed_accounts;
    // Decides whether chkPrintDocNo can be used; the box itself is laid out on both screens.
    bool offers_paid_documents;
};

constexpr Variant customers{
    .side = receivables,
    .window_name = "GL_AR_STAT",
    .caption = {"Customer Statement", "客戶月結單", "客户月结单"},
    .detail_analysis = {"A/R Detail Analysis Report", "應收帳款明細分析報表", "应收帐款明细分析报表"},
    .summary_analysis = {"A/R Summary Analysis Report", "應收帳款統計分析報表", "应收帐款统计分析报表"},
    .all = {" Print all (Mark Group3 as [CUSTOMER] in Chart of Account)",
            " 列印全部 (在會計科目表中把組別三設為 [CUSTOMER])",
            " 列印全部 (在会计科目表中把组别三设为 [CUSTOMER])"},
    .zero_balance = {" Include customer with zero balance", " 包括結餘為零的客戶", " 包括结余为零的客户"},
    .no_movement = {" Include customer with no movement in this period", " 包括本期沒有交易的客戶",
                    " 包括本期没有交易的客户"},
    .reversed_accounts = {"Please select the customer after the starting customer !",
                          "請選擇在開始客戶之後的客戶資料!", "请选择在开始客户之后的客户资料!"},
    .offers_paid_documents = false};

constexpr Variant suppliers{
    .side = payables,
    .window_name = "GL_AP_STAT",
    .caption = {"Supplier Statement", "供應商月結單", "供应商月结单"},
    .detail_analysis = {"A/P Detail Analysis Report", "應付帳款明細分析報表", "应付帐款明细分析报表"},
    .summary_analysis = {"A/P Summary Analysis Report", "應付帳款統計分析報表", "应付帐款统计分析报表"},
    .all = {" Print all", " 列印全部"},
    .zero_balance = {" Include supplier with zero balance", " 包括結餘為零的供應商", " 包括结余为零的供应商"},
    .no_movement = {" Include supplier with no movement in this period", " 包括本期沒有交易的供應商",
                    " 包括本期没有交易的供应商"},
    .reversed_accounts = {"Please select the supplier after the starting supplier !",
                          "請選擇在開始供應商之后的供應商資料!", "请选择在开始供应商之后的供应商资料!"},
    .offers_paid_documents = true};

// One class serves both statements: the Variant supplies the wording and the PartnerSide the data
// side. Changes to the report type or the print-all box only switch controls on and off. Nothing
// is read from the books until run(), which gathers the controls into criteria and options and
// gives produce() a function that builds the report.
class StatementScreen : public ReportScreen {
public:
    StatementScreen(App& app, const Variant& variant)
        : ReportScreen(app, variant.window_name, variant.caption), variant_(variant) {
        // The box exists only for a partner with detail, so the layout below and run() both test
        // the optional before using it.
        if (side_.partner.has_detail)
            chkDetailByDocNo.emplace(this, "chkDetailByDocNo", text::detail, true);
        chkPrintDocNo.setEnabled(variant.offers_paid_documents);
        // These two are disabled on both screens and enable_controls() leaves them alone. run()
        // still reads their state and passes it on.
        chkZeroBalance.setEnabled(false);
        chkNoMovement.setEnabled(false);
        opgRepType.on_change = chkAllBuyer.on_change = [this] { enable_controls(); };
        // Called once by hand, so that the controls fit their starting values before the user has
        // changed anything.
        enable_controls();
        criteria({
            Frame{ledger_text::report_type, opgRepType},
            Frame{side_.noun, chkAllBuyer,
                  Fields{{ledger_text::account_from, accounts.start(), ledger_text::to, accounts.end()},
                         {text::date_from, dates.start(), text::date_to, dates.end()}}},
            Frame{ledger_text::option, chkDetailByDocNo ? Down{chkDocNo, *chkDetailByDocNo} : Down{chkDocNo},
                  chkPrintDocNo, chkZeroBalance, chkNoMovement},
        });
    }

private:
    // The cast relies on the captions of opgRepType standing in the order of the PartnerReport
    // values. Reordering either one alone would make the screen produce a different report from
    // the one selected.
    PartnerReport kind() const { return static_cast<PartnerReport>(opgRepType.value()); }

    // Disabling a control does not clear it: a tick in chkDocNo survives a change of report type
    // and still reaches the options, and the account range is still read while all partners are
    // chosen.
    void enable_controls() {
        chkDocNo.setEnabled(kind() == PartnerReport::statement);
        accounts.set_enabled(!chkAllBuyer.isChecked());
    }

    // A reversed range only earns a warning, and a run that finds nothing still has its output.
    void run() override {
        // A snapshot of the controls, taken before any message appears; the checks and the report
        // work from the same values.
        const StatementCriteria chosen{.all_partners = chkAllBuyer.isChecked(),
                                       .accounts = range_of(accounts),
                                       .period = dates.period(),
                                       .detail = chkDetailByDocNo && chkDetailByDocNo->isChecked(),
                                       .paid_documents = chkPrintDocNo.isChecked()};
        // Equal ends pass, so 1200 to 1200 selects a single account. With 5000 to 1000 the message
        // appears, then the dates are checked as well, and the report is built from the range as
        // entered.
        if (chosen.accounts.start > chosen.accounts.end)
            refuse(accounts.txtstartacc, variant_.reversed_accounts, msg_information);
        if (chosen.period.start > chosen.period.end)
            refuse(dates.txtStartDate, text::reversed_dates, msg_information);
        const PartnerReportOptions options{kind(), chkDocNo.isChecked(), chkZeroBalance.isChecked(),
                                           chkNoMovement.isChecked()};
        // Captures the locals of run() by reference, so it must not be kept or called after run()
        // has returned.
        const auto build = [&](const Progress& progress) {
            // Named so that it lives until partner_report has returned; an unnamed temporary would
            // be gone before the work began.
            const WaitWindow wait{app.desktop, say(text::processing)};
            return partner_report(app.books(), side_, chosen, options, locale(), progress);
        };
        produce(partner_report_title(side_, kind()), build, WithoutRows::put_out);
    }

    // variant_ and side_ stand before the controls because members are initialised in the order of
    // declaration, and the controls take their captions and the account group from these two.
    // Moving them down would have the initialisers read unbound references.
    const Variant& variant_;
    const PartnerSide& side_ = variant_.side;
    coptgrp opgRepType{
        this, "opgRepType", {variant_.caption, variant_.detail_analysis, variant_.summary_analysis}};
    cchkbox chkAllBuyer{this, "chkAllBuyer", variant_.all, true};
    AccountRange accounts{this, std::string{side_.partner.group3}};
    DateRange dates{this};
    cchkbox chkDocNo{this, "chkDocNo", text::later_payments, true};
    // Filled in the constructor body, since whether it is wanted depends on side_.
    std::optional<cchkbox> chkDetailByDocNo;
    cchkbox chkPrintDocNo{this, "chkPrintDocNo", text::paid_documents};
    cchkbox chkZeroBalance{this, "chkZeroBalance", variant_.zero_balance, true};
    cchkbox chkNoMovement{this, "chkNoMovement", variant_.no_movement, true};
};

} // namespace

void gl_ar_stat(App& app) {
    // The screen keeps a reference to the variant and may outlive this call, which works because
    // customers has static storage. A variant built locally here would leave that reference
    // dangling.
    open_screen<StatementScreen>(app, customers);
}

void gl_ap_stat(App& app) {
    open_screen<StatementScreen>(app, suppliers);
}

} // namespace tavo
