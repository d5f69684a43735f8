// General ledger: criteria screen.
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

using namespace ledger_text;

constexpr Text by_date{"Ledger", " 總明細帳", " 总明细帐"};
constexpr Text by_document{"Ledger - Sorting by Control Doc No.", " 總明細帳 - 按控制文檔號分組列示",
                           " 总明细帐 - 按控制文档号分组列示"};
constexpr Text document_summary{"Control document statement (Display transaction summary)",
                                " 控制文檔月結報表(顯示交易統計數)", " 控制文档月结报表(显示交易统计数)"};
constexpr Text zero_balance{" Include accounts with movement but no period end balance.",
                            " 包含有交易但沒有結餘的科目", " 包含有交易但没有结余的科目"};
constexpr Text only_balance{" Include accounts with no movement but have account balance.",
                            " 包含無交易但具有結餘的科目", " 包含无交易但具有结余的科目"};
constexpr Text nothing{" Include accounts with no movement and no period end balance.",
                       " 包含無交易且沒有結餘的科目", " 包含无交易且没有结余的科目"};
constexpr Text financial_year{"Financial Year", "會計年度", "会计年度"};
constexpr Text year_start{" Financial Year Date Start At :", " 會計年度開始日期:", " 会计年度开始日期:"};

constexpr Text msg_wrongdateperiod{"The End date can not less than Start date !",
                                   "日期期間的終止日期不能小於起始日期 !",
                                   "日期期间的终止日期不能小於起始日期 !"};
constexpr Text msg_ledger_fysa{
    "in Ledger, FYSA Date should less than Start Date and \n FYSA Date should less than End Date and within one year!",
    "在會計明細帳, 會計年度開始日期應該要少於開始日期並且\n 會計年度開始日期還應該要少於終止日期且在一年時間以內!",
    "在会计明细帐, 会计年度开始日期应该要少於开始日期并且\n 会计年度开始日期还应该要少於终止日期且在一年时间以内!"};

} // namespace text

class GL_LEDGR : public ReportScreen {
public:
    explicit GL_LEDGR(App& app) : ReportScreen(app, "GL_LEDGR", general_ledger_title) {
        year.txtFYSD.on_leave = [this](LeftBy) {
            if (check_year_start())
                return true;
            year.txtFYSD.set_value(year_start_window(dates.period()).reset);
            return false;
        };
        criteria({
            Frame{report_range, Fields{{text::account_from, accounts.start(), text::to, accounts.end()},
                                       {text::date_from, dates.start(), text::to, dates.end()}}},
            Frame{text::report_type, opgRepType},
            Frame{text::option, chkZeroBalance, chkNoMovementButBalance, chkNoMovementNoBalance},
            Frame{text::financial_year, year.row()},
        });
    }

private:
    bool check_year_start() {
        if (!year.start() || year_start_window(dates.period()).accepts(*year.start()))
            return true;
        refuse(year.txtFYSD, text::msg_ledger_fysa, msg_information);
        return false;
    }

    void run() override {
        const LedgerCriteria chosen{.accounts = range_of(accounts),
                                    .period = dates.period(),
                                    .year_start = year.start(),
                                    .type = static_cast<LedgerType>(opgRepType.value()),
                                    .zero_balance = chkZeroBalance.isChecked(),
                                    .no_movement_but_balance = chkNoMovementButBalance.isChecked(),
                                    .no_movement_no_balance = chkNoMovementNoBalance.isChecked()};
        if (chosen.period.start > chosen.period.end)
            return refuse(dates.txtStartDate, text::msg_wrongdateperiod);
        if (!check_year_start())
            return;
        if (chosen.accounts.is_reversed())
            return poperror(app, text::msg_wrongaccperiod);

        app.company.cosysfysd = year.txtFYSD.value();
        const auto build = [&](const Progress& progress) {
            return ledger_report(report_source(app, progress), chosen);
        };
        produce(ledger_title(chosen.type), build, WithoutRows::put_out);
    }

    AccountRange accounts{this};
    DateRange dates{this};
    coptgrp opgRepType{this, "opgRepType", {text::by_date, text::by_document, text::document_summary}};
    cchkbox chkZeroBalance{this, "chkZeroBalance", text::zero_balance, true};
    cchkbox chkNoMovementButBalance{this, "chkNoMovementButBalance", text::only_balance, true};
    cchkbox chkNoMovementNoBalance{this, "chkNoMovementNoBalance", text::nothing};
    FinancialYearOption year{this, text::year_start};
};

} // namespace

void gl_ledgr(App& app) {
    open_screen<GL_LEDGR>(app);
}

} // namespace tavo
