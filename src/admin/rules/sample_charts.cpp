/*
 * Reads charts of accounts from a folder in which each table is one chart, and turns a chart into
 * sorted rows for a list or report. The type descriptions come from the program's own acctype
 * table, not from the chart.
 */
#include "admin/rules/sample_charts.h"

#include "admin/rules/company_files.h"

namespace tavo {

std::vector<std::string> sample_chart_names(const Path& sys_chtacc) {
    return tables_in({sys_chtacc});
}

Table& open_sample_chart(Folder& charts, const std::string& name) {
    // Defined by its name alone; callers look up the fields that they need by name.
    return charts.open({.name = name});
}

SampleAccounts sample_accounts(const Path& sys_chtacc, const std::string& name, RootTables& root,
                               const Locale& locale) {
    SampleAccounts rows{locale.code_page};
    Folder charts{sys_chtacc};
    if (!charts.has_table(name))
        return rows;
    Table& chart = open_sample_chart(charts, name);
    const TextField acc_no = chart.text("acc_no");
    const TextField acc_name = chart.text("acc_name");
    const TextField acc_type = chart.text("acc_type");
    std::vector<Record> accounts = chart.rows();
    // Sorted here in memory rather than through an index. Numbers compare as text, so "1000" comes
    // before "200", and equal ones keep the order in which they were read.
    std::ranges::stable_sort(accounts, {}, [&](const Record& account) { return account[acc_no]; });

    AccType& types = root.acctype();
    const TextField description = types.description(locale.language);
    for (const Record& account : accounts)
        rows.add()
            .set(rows.acc_no, account[acc_no])
            .set(rows.acc_name, account[acc_name])
            .set(rows.acc_type, account[acc_type])
            .set(rows.actype_des, get_name(types, "acc_type", description, account[acc_type]));
    return rows;
}

Report sample_chart_report(std::shared_ptr<const SampleAccounts> accounts, const Catalogue& catalogue,
                           Language language) {
    Report report{"gl_vsam", std::move(accounts), named_texts(catalogue)};
    report.values["rep_title"] = Text{"Sample Chart of Account", "樣本科目列表", "样本科目列表"}.in(language);
    return report;
}

} // namespace tavo
