// What the criteria screens of the ledgers share.
#pragma once

#include "dorvanix/forms/report_screen.h"
#include "ledgers/rules/ledger_reports.h"

namespace tavo {

namespace ledger_text {

constexpr Text account_from{"A/C No. From:", "科目編號 由:", "科目编号 由:"};
constexpr Text date_from{"Tran Date From:", "交易日期 由:"};
constexpr Text to{"To:", "至:"};
constexpr Text report_type{"Report Type", "報表類型", "报表类型"};
constexpr Text option{"Option", "選項", "选项"};
constexpr Text msg_wrongaccperiod{"The End account no. can not less than Start account no. !",
                                  "會計科目範圍的終止科目編號不能小於起始科目編號！",
                                  "会计科目范围的终止科目不能小于起始科目！"};

} // namespace ledger_text

// Hands back both numbers as the boxes give them, without checking their order: a start of 5000
// and an end of 1000 come back just so, and the caller has to compare them before relying on the
// range.
inline TextRange range_of(const AccountRange& boxes) {
    return {boxes.txtstartacc.value(), boxes.txtendacc.value()};
}

} // namespace tavo
