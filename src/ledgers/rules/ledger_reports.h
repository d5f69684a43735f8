// The four ledgers as reports: each one's rows, with the layout and the captions that its criteria call for.
#pragma once

#include "gl_lib/captioned.h"
#include "ledgers/rules/document_report.h"
#include "ledgers/rules/general_ledger.h"
#include "ledgers/rules/journal_listing.h"
#include "ledgers/rules/monthly_statement.h"

namespace tavo {

constexpr Text general_ledger_title{"General Ledger Report", "總明細帳報表", "总明细帐报表"};
constexpr Text monthly_title{"Monthly Statement", "會計月結單", "会计月结单"};
constexpr Text journal_title{"Journal Ledger Report", "日記帳明細報表", "日记帐明细报表"};
constexpr Text journal_by_date{" by Date / Journal Code", " 按日期 / 傳票類型", " 按日期 / 传票类型"};
constexpr Text journal_by_code{" by Journal Code / Date", " 按傳票類型 / 日期", " 按传票类型 / 日期"};

Text ledger_title(LedgerType type);
Text document_title(const DocumentCriteria& criteria);

// Each gives nothing when there is no record to report. Their layouts also read the catalogue's texts.
std::optional<Report> ledger_report(const ReportSource& source, const LedgerCriteria& criteria);
std::optional<Report> monthly_report(const ReportSource& source, const MonthlyCriteria& criteria);
std::optional<Report> journal_report(const ReportSource& source, const JournalCriteria& criteria);
std::optional<Report> document_report(const ReportSource& source, const DocumentCriteria& criteria);

} // namespace tavo
