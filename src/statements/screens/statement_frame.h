// What the criteria screens of the statements share beyond the report frame.
#pragma once

#include "dorvanix/forms/report_screen.h"
#include "statements/rules/statement_reports.h"

namespace tavo {

class StatementScreen : public ReportScreen {
protected:
    using ReportScreen::ReportScreen;

    static constexpr Text summary_option{" Only print the summary for each Group-I",
                                         " 只列印每個組別的合計數", " 只列印每个组别的合计数"};
    static constexpr Text generating_balance_sheet{"Generating Balance Sheet, please wait...",
                                                   "正在生成資產負債表, 請稍候...",
                                                   "正在产生资产负债表...请稍候"};

    /// The range frame of the two profit and loss accounts.
    static Item period_frame(DateRange& dates) {
        return Frame{report_range, Across{Text{"Date From :", "日期 由 :"}, dates.start(),
                                          Text{"To :", "至 :"}, dates.end()}};
    }
};

} // namespace tavo
