// Control-document report: criteria screen.
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

using ledger_text::msg_wrongaccperiod;
using ledger_text::option;
using ledger_text::report_type;
using ledger_text::to;

constexpr Text caption{"Control Document Report", "列印控制文檔報表", "列印控制文档报表"};
constexpr Text document_from{"Ctrl Doc From: ", "控制文檔 由: ", "控制文档 由: "};
constexpr Text date_from{"Date From:", "日期 由:"};
constexpr Text summary{" Subtotal by G/L Account ( No detail )", " 根據總帳科目進行小計",
                       " 根据总帐科目进行小计"};
constexpr Text detail{" Subtotal by Transaction Detail", " 列印交易明細資料", " 列印交易明细资料"};
constexpr Text profit_and_loss{" Profit and Loss A/C ( Include A/C type = Sales + Cos + Exp + Oth_Inc ) ",
                               " 所有損益類會計科目 ( 包括科目類型 = 銷售 + 銷售成本 + 費用 + 其他收入 )",
                               "所有的损益类会计科目 ( 包括科目类型 = 销售 + 销售成本 + 费用 + 其他收入 )"};
constexpr Text account_from{" A/C No. From:", " 科目編號 由: ", " 科目 由: "};
constexpr Text new_page{" New page for each control document no.", " 每個控制文檔在新頁列印",
                        " 每一个控制文档在新页列印"};
constexpr Text zero_amount{" Include control document no. with zero balance", " 包含結餘金額為零的項目",
                           " 包含结馀金额为零的项目"};
constexpr Text msg_wrongdocperiod{"The End document no. can not less than Start document no. !",
                                  "控制文檔範圍的終止控制文檔不能小於起始控制文檔！",
                                  "控制文档范围的终止文档不能小於起始文档！"};

} // namespace text

// Collects the choices for the control document report. The account boxes count only when the
// second account type is chosen; the document and date ranges apply to both types.
class frmDocument : public ReportScreen {
public:
    explicit frmDocument(App& app) : ReportScreen(app, "frmDocument", text::caption) {
        // The handler below answers changes only, so the state at the start, with the account
        // boxes closed, is set here.
        accounts.set_enabled(false);
        opgAccountType.on_change = [this] { accounts.set_enabled(by_range()); };
        criteria({
            Frame{report_range, opgAccountType,
                  Fields{{QString{}, accounts.start(), text::to, accounts.end()},
                         {text::document_from, documents.start(), text::to, documents.end()},
                         {text::date_from, dates.start(), text::to, dates.end()}}},
            Frame{text::report_type, opgRepType},
            Frame{text::option, chkNewPage, chkZeroAmount},
        });
    }

private:
    // The value counts the choices from 1 in the order of the list below, so moving them would
    // change what 2 means, here and for opgRepType.
    bool by_range() const { return opgAccountType.value() == 2; }

    void run() override {
        // The initialisers have to follow the order in which DocumentCriteria declares its
        // members.
        const DocumentCriteria chosen{
            .accounts = by_range() ? std::optional{range_of(accounts)} : std::nullopt,
            .documents = {documents.txtStartDoc.value(), documents.txtEndDoc.value()},
            .period = dates.period(),
            .zero_amount = chkZeroAmount.isChecked(),
            .detail = opgRepType.value() == 2,
            .new_page = chkNewPage.isChecked()};
        // Because the range is absent for profit and loss, a reversed one left in the closed boxes
        // does not stop the report.
        if (chosen.accounts && chosen.accounts->is_reversed())
            return poperror(app, text::msg_wrongaccperiod);
        if (chosen.documents.is_reversed())
            return poperror(app, text::msg_wrongdocperiod);
        // The title is made from the same criteria as the report. The function takes chosen by
        // reference, so it must be called before run returns.
        produce(document_title(chosen),
                [&](const Progress& progress) { return document_report(source(progress), chosen); });
    }

    coptgrp opgAccountType{this, "opgAccountType", {text::profit_and_loss, text::account_from}};
    AccountRange accounts{this};
    DocumentRange documents{this};
    DateRange dates{this};
    coptgrp opgRepType{this, "opgRepType", {text::summary, text::detail}};
    cchkbox chkNewPage{this, "chkNewPage", text::new_page};
    cchkbox chkZeroAmount{this, "chkZeroAmount", text::zero_amount, true};
};

} // namespace

void gl_doc(App& app) {
    open_screen<frmDocument>(app);
}

} // namespace tavo
