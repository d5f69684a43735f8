// The trial balance: every account's balance brought forward, its movement in a period, and what it
// carries forward.
#pragma once

#include "platform/store/result_set.h"
#include "statements/rules/financial_year.h"

namespace tavo {

struct TrialBalanceCriteria {
    Period period;
    YearStart year_start;
};

/// Debit balances are positive. The accounts are followed by a rule, the total row and a double rule.
struct TrialBalance : ResultSet {
    TrialBalance(CodePage code_page, int cosysaccno)
        : ResultSet(code_page), acc_no(text("acc_no", cosysaccno)) {}

    TextColumn co_name = text("co_name", 40);
    TextColumn rep_name = text("rep_name", 40);
    TextColumn acc_no;
    TextColumn acc_name = text("acc_name", 60);
    TextColumn acc_type = text("acc_type", 12);
    MoneyColumn bf_balance = money("bf_balance", 20);
    MoneyColumn pd_balance = money("pd_balance", 20);
    MoneyColumn pd_debit = money("pd_debit", 20);
    MoneyColumn pd_credit = money("pd_credit", 20);
    MoneyColumn cf_balance = money("cf_balance", 20);
    DecimalColumn line_type = decimal("line_type", 3, 1);
};

constexpr Text trial_balance_total{"Total:=>", "合計: =>", "合计: =>"};

/// Has no rows at all when there is no account to list: an empty chart, and no financial year.
TrialBalance trial_balance(Books& books, const TrialBalanceCriteria& criteria, const Locale& locale = {},
                           const Progress& progress = {});

} // namespace tavo
