// Vouchers as they are printed: the one on the screen, or a batch from the books.
#pragma once

#include "accounts/rules/voucher_batch.h"
#include "accounts/rules/voucher_rows.h"
#include "gl_lib/company_settings.h"
#include "platform/report/report.h"

namespace tavo {

/// The voucher need not have been saved.
Report voucher_report(const Voucher& voucher, const CompanySettings& company, const Locale& locale);

/// In the order of the references as text, so JV-10 comes before JV-2. Nothing for a batch without lines.
std::optional<Report> batch_report(Books& books, const Batch& batch, const CompanySettings& company,
                                   const Locale& locale, const Progress& progress = {});

} // namespace tavo
