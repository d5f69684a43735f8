// General ledger: criteria screen.
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"
#include "statements/screens/financial_year_option.h"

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
constexpr Text msg_ledger_fysa{
    "in Ledger, FYSA Date should less than Start Date and \n FYSA Date should less than End Date and within one year!",
    "在會計明細帳, 會計年度開始日期應該要少於開始日期並且\n 會計年度開始日期還應該要少於終止日期且在一年時間以內!",
    "在会计明细帐, 会计年度开始日期应该要少於开始日期并且\n 会计年度开始日期还应该要少於终止日期且在一年时间以内!"};

} // namespace text

// Gathers the criteria of the general ledger, checks them in run() and passes them to
// ledger_report(). The controls are members declared below the constructor; they are already built
// when its body lays them out in frames.
class GL_LEDGR : public ReportScreen {
public:
    explicit GL_LEDGR(App& app) : ReportScreen(app, "GL_LEDGR", general_ledger_title) {
        criteria({
            Frame{report_range, Fields{{text::account_from, accounts.start(), text::to, accounts.end()},
                                       {text::date_from, dates.start(), text::to, dates.end()}}},
            Frame{text::report_type, opgRepType},
            Frame{text::option, chkZeroBalance, chkNoMovementButBalance, chkNoMovementNoBalance},
            year.frame(),
        });
    }

private:
    void run() override {
        // One snapshot of all the controls. The checks and the report both work from it, so they
        // see the same values.
        const LedgerCriteria chosen{.accounts = range_of(accounts),
                                    .period = dates.period(),
                                    .year_start = year.start(),
                                    .type = static_cast<LedgerType>(opgRepType.value()),
                                    .zero_balance = chkZeroBalance.isChecked(),
                                    .no_movement_but_balance = chkNoMovementButBalance.isChecked(),
                                    .no_movement_no_balance = chkNoMovementNoBalance.isChecked()};
        // A period of a single day passes, since start equal to end is not greater. The refusal is
        // tied to the start date box.
        if (chosen.period.start > chosen.period.end)
            return refuse(dates.txtStartDate, msg_wrongdateperiod);
        // The window for the year start is derived from the chosen period, so the order of the two
        // dates has to be settled first. A false result ends the run.
        if (!year.check(year_start_window(chosen.period), text::msg_ledger_fysa,
                        FinancialYearOption::Refused::kept))
            return;
        if (chosen.accounts.is_reversed())
            return poperror(app, text::msg_wrongaccperiod);

        // Comes after the last check, so a run that was refused proposes no year start to other
        // screens.
        year.propose_to_later_screens(year.txtFYSD.value());
        // Holds chosen by reference, so it may be called only while run() is still active.
        const auto build = [&](const Progress& progress) { return ledger_report(source(progress), chosen); };
        produce(ledger_title(chosen.type), build, WithoutRows::put_out);
    }

    AccountRange accounts{this};
    DateRange dates{this};
    // run() casts the value of this group straight to LedgerType, so the order of the three
    // captions has to agree with that enumeration.
    coptgrp opgRepType{this, "opgRepType", {text::by_date, text::by_document, text::document_summary}};
    cchkbox chkZeroBalance{this, "chkZeroBalance", text::zero_balance, true};
    cchkbox chkNoMovementButBalance{this, "chkNoMovementButBalance", text::only_balance, true};
    cchkbox chkNoMovementNoBalance{this, "chkNoMovementNoBalance", text::nothing};
    // Takes dates as an argument and is therefore declared after it: members are constructed in
    // the order of their declaration.
    YearOfPeriodOption year{this, dates, text::msg_ledger_fysa};
};

} // namespace

void gl_ledgr(App& app) {
    open_screen<GL_LEDGR>(app);
}

} // namespace tavo
