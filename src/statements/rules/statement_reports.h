// Each statement ready for output: its rows, its layout, and the captions and criteria that the layout reads.
#pragma once

#include "gl_lib/captioned.h"
#include "statements/rules/balance_sheet.h"
#include "statements/rules/changes_in_equity.h"
#include "statements/rules/profit_and_loss.h"
#include "statements/rules/trial_balance.h"
#include "statements/rules/twelve_columns.h"

namespace tavo {

// Captions that a screen or the PDF set shows too.
constexpr Text trial_balance_title{"Trial Balance", "試算表", "试算表"};
constexpr Text equity_title{"Statement of Changes in Equity", "權益變動表", "权益变动表"};
constexpr Text debit_and_credit_option{"Print current period Dr & Cr transaction in 2 separate columns",
                                       "分開顯示期間數借方及貸方之發生額",
                                       "分开显示期间数借方及贷方之发生额"};
constexpr Text zero_balances_option{" Showing the zero for zero balances with transactions",
                                    " 顯示具有交易記錄但結餘為零的會計科目",
                                    " 显示具有交易记录但结馀为零的会计科目"};

// The titles that a company has chosen.
Text balance_sheet_title(int cosysblshtname);
Text profit_and_loss_title(int cosyspftlossname);

/// With `debit_and_credit`, the period's movement is printed in two columns.
Report trial_balance_report(const ReportSource& source, const TrialBalanceCriteria& criteria,
                            bool debit_and_credit);
Report balance_sheet_report(const ReportSource& source, const BalanceSheetCriteria& criteria,
                            int cosysblshtname);
Report two_dates_report(const ReportSource& source, const TwoDatesCriteria& criteria, int cosysblshtname);
Report profit_and_loss_report(const ReportSource& source, const ProfitAndLossCriteria& criteria,
                              int cosyspftlossname);
Report twelve_columns_report(const ReportSource& source, const TwelveColumnsCriteria& criteria,
                             int cosyspftlossname);
Report equity_report(const ReportSource& source, const EquityCriteria& criteria);

} // namespace tavo
