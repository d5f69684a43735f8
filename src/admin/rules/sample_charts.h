// The sample charts of accounts: tables shaped like ChtAcc, in a folder of their own.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/catalogue.h"
#include "platform/report/report.h"

namespace tavo {

/// Their file names without the extension.
std::vector<std::string> sample_chart_names(const Path& sys_chtacc);

/// A sample chart need not have every field of ChtAcc.
Table& open_sample_chart(Folder& charts, const std::string& name);

struct SampleAccounts : ResultSet {
    using ResultSet::ResultSet;

    TextColumn acc_no = text("acc_no", widest.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    TextColumn acc_type = text("acc_type", 12);
    TextColumn actype_des = text("actype_des", 24);
};

/// In order of their numbers; none when the chart is no longer there.
SampleAccounts sample_accounts(const Path& sys_chtacc, const std::string& name, RootTables& root,
                               const Locale& locale);

Report sample_chart_report(std::shared_ptr<const SampleAccounts> accounts, const Catalogue& catalogue,
                           Language language);

} // namespace tavo
