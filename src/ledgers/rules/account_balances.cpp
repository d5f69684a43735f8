/*
 * Builds the list of accounts with their balances at a cut date and searches it. account_balances
 * joins each account of the chart with its type name and its ledger sum, and the member functions
 * then work on those rows alone, without going back to the books. The prompt and the check for the
 * cut date serve the step before that.
 */
#include "ledgers/rules/account_balances.h"

#include "gl_lib/ledger_sums.h"
#include "ledgers/rules/text_search.h"

namespace tavo {

// The width is passed in because the type name comes from a different field for each language.
AccountBalances::AccountBalances(Books& books, const Locale& locale, int type_name_width)
    : LedgerRows(books, locale), actype_des(text("actype_des", type_name_width)) {}

AccountBalances AccountBalances::only_with_lines() const {
    std::vector<std::size_t> shown;
    for (std::size_t row = 0; row < size(); ++row)
        if (has_lines(row))
            shown.push_back(row);
    // The rows are dropped from a copy, so the full list remains for when the hidden accounts are
    // wanted again.
    AccountBalances rows = *this;
    rows.keep(shown);
    return rows;
}

std::size_t AccountBalances::first_from(std::string_view account) const {
    std::size_t row = 0;
    // Relies on rows in ascending order of acc_no: with 1000, 1010 and 1200, asking for 1005 gives
    // row 1 and asking for 1300 gives 3, which is size().
    while (row < size() && get(row, acc_no) < account)
        ++row;
    return row;
}

std::optional<std::size_t> AccountBalances::first_starting_with(std::string_view typed) const {
    // A blank entry is a prefix of every number and so gives the first row.
    for (std::size_t row = 0; row < size(); ++row)
        if (trim(get(row, acc_no)).starts_with(trim(typed)))
            return row;
    return std::nullopt;
}

std::optional<std::size_t> AccountBalances::search_account(std::string_view wanted, std::size_t from) const {
    const TextSearch search{wanted, code_page()};
    for (std::size_t step = 0; step < size(); ++step) {
        // Wraps round so that each row is tried once: five rows from row 3 are visited as 3, 4, 0,
        // 1, 2. Row `from` itself comes first, so a search for the next match must start one row
        // further on. With no rows the loop body, and so the division, is never reached.
        const std::size_t row = (std::min(from, size()) + step) % size();
        if (search.is_found_in(get(row, acc_no)) || search.is_found_in(get(row, acc_name)))
            return row;
    }
    return std::nullopt;
}

AccountBalances account_balances(Books& books, RootTables& root, Date cut_date, const Locale& locale) {
    AccType& types = root.acctype();
    const TextField type_name = types.description(locale.language);
    std::map<std::string, std::string> type_names;
    // emplace keeps the first name if a type code occurs twice.
    types.scan([&](const Row& type) { type_names.emplace(type[types.acc_type], type[type_name]); });

    const LedgerSums sums{books, {up_to(cut_date)}};
    AccountBalances rows{books, locale, type_name.width};
    for (const Account& account : sums.chart()) {
        const ResultSet::RowWriter row = rows.add();
        row.set(rows.acc_no, account.acc_no)
            .set(rows.acc_name, account.acc_name)
            .set(rows.ctrl_docno, account.ctrl_docno)
            .set(rows.group1, account.group1)
            .set(rows.group2, account.group2)
            .set(rows.group3, account.group3);
        if (const auto name = type_names.find(account.acc_type); name != type_names.end())
            row.set(rows.actype_des, name->second);

        const Movement sum = sums.of(account, up_to(cut_date));
        // The two tests overlap at zero on purpose, so lines that cancel set both sides to 0. A
        // net of -30 leaves debit null and sets credit to 30; has_lines depends on this difference
        // between null and 0.
        if (sum.lines > 0 && !sum.net().is_negative())
            row.set(rows.debit, sum.net());
        if (sum.lines > 0 && !sum.net().is_positive())
            row.set(rows.credit, -sum.net());
    }
    return rows;
}

QString cut_date_prompt(const Locale& locale) {
    QString format = date_pattern(locale.date_format);
    // The replacements expect the pattern in lower case; dd/mm/yyyy becomes 日/月/年.
    if (locale.language != Language::english)
        format.replace("dd", "日").replace("mm", "月").replace("yyyy", "年");
    return locale(
               Text{"System as at date[Format: %1]:", "查詢截數日期[格式: %1]:", "查询截数日期[格式: %1]:"})
        .arg(format);
}

// Both end dates of the period are accepted.
std::optional<Text> check_cut_date(Date cut_date, Period accounting_period) {
    if (cut_date < accounting_period.start)
        return Text{"System as at date can not less than accounting period start date!",
                    "截數日期不能小於會計期間開始日期!", "截数日期不能小於会计期间开始日期!"};
    if (cut_date > accounting_period.end)
        return Text{"System as at date can not large than accounting period end date!",
                    "截數日期不能大於會計期間終止日期!", "截数日期不能大於会计期间终止日期!"};
    return std::nullopt;
}

} // namespace tavo
