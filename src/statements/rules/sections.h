// The shape of the balance sheet and of the profit and loss account: their sections and computed lines.
#pragma once

#include "platform/text/locale.h"

namespace tavo {

/// The side whose balances are shown as positive.
enum class Shown { debit, credit };

struct Section {
    std::string_view acc_type;
    Shown shown;
    Text name;
};

/// A computed line: the sum of the sections from `first` to `last`, which it follows. Sections count from 1.
struct SectionSum {
    int first;
    int last;
    Shown shown;
    Text caption;
};

inline constexpr Section balance_sheet_sections[] = {
    {"FA", Shown::debit, {"Fixed Assets", "固定資產", "固定资产"}},
    {"INVEST", Shown::debit, {"Investments", "長期投資", "长期投资"}},
    {"INTASS", Shown::debit, {"Intangible Assets", "無形資產", "无形资产"}},
    {"OTHASS", Shown::debit, {"Other Assets", "其他資產", "其他资产"}},
    {"CA", Shown::debit, {"Current Assets", "流動資產", "流动资产"}},
    {"CL", Shown::credit, {"Current Liabilities", "流動負債", "流动负债"}},
    {"LL", Shown::credit, {"Long Term Liabilities", "長期負債", "长期负债"}},
    {"CAPITAL", Shown::credit, {"Share Capital", "資本", "资本"}},
    {"RESERVES", Shown::credit, {"Reserves", "儲備", "储备"}},
};

constexpr int current_assets_section = 5;
constexpr int current_liabilities_section = 6;
constexpr int reserves_section = 9;

constexpr SectionSum net_current_assets{
    5, 6, Shown::debit, {"CURRENT NET ASSETS / (LIABILITIES)", "流動淨資產/(負債)", "流动净资产/(负债)"}};
constexpr SectionSum net_assets{
    1, 7, Shown::debit, {"NET ASSETS / (LIABILITIES)", "淨資產/(負債)", "净资产/(负债)"}};
constexpr SectionSum capital_and_reserves{8, 9, Shown::credit, {}};

/// Accounts of the type EXP count in the balance sheet's profit, but have no section here.
inline constexpr Section profit_and_loss_sections[] = {
    {"SALES", Shown::credit, {"Sales", "銷售", "销售"}},
    {"COS", Shown::debit, {"Cost Of Sales", "銷售成本", "销售成本"}},
    {"OTH_INC", Shown::credit, {"Other Income", "其他收入", "其他收入"}},
    {"DISTCOST", Shown::debit, {"Selling & Distribution Costs", "銷售及推廣費用", "销售及推广费用"}},
    {"ADMINEXP", Shown::debit, {"General & Administrative Expenses", "行政費用", "行政费用"}},
    {"OPEXP", Shown::debit, {"Other Operating Expenses", "其他營運費用", "其他营运费用"}},
    {"FINCOST", Shown::debit, {"Finance Costs", "財務費用", "财务费用"}},
    {"TAX", Shown::debit, {"Taxation", "稅項", "税项"}},
};

constexpr int sales_section = 1;

constexpr SectionSum gross_profit{
    1, 2, Shown::credit, {"GROSS PROFIT / (LOSS)", "毛利/(毛損)", "毛利/(毛损)"}};
constexpr SectionSum total_income{1, 3, Shown::credit, {}};
constexpr SectionSum operating_profit{
    1, 6, Shown::credit, {"PROFIT / (LOSS) FROM OPERATIONS", "營業盈利/(虧損)", "营业盈利/(亏损)"}};
constexpr SectionSum profit_before_tax{
    1, 7, Shown::credit, {"PROFIT / (LOSS) BEFORE TAXATION", "稅前盈利/(虧損)", "税前盈利/(亏损)"}};
constexpr SectionSum net_profit{
    1, 8, Shown::credit, {"NET PROFIT / (LOSS) FOR THE PERIOD", "期間淨盈利/(虧損)", "期间净盈利/(亏损)"}};

struct ProfitLine {
    SectionSum sum;
    /// Whether it is also given as a percentage of sales.
    bool with_percentage = false;
};

inline constexpr ProfitLine profit_lines[] = {
    {gross_profit, true}, {total_income}, {operating_profit}, {profit_before_tax}, {net_profit, true},
};

} // namespace tavo
