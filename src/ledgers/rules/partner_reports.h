// The three reports that are printed from a statement of account, worded for customers or for suppliers.
#pragma once

#include "gl_lib/captioned.h"
#include "ledgers/rules/statement_of_account.h"

namespace tavo {

enum class PartnerReport { statement = 1, detail_analysis = 2, summary_analysis = 3 };

/// The receivables or the payables: the partner, and the words that its reports do not share.
struct PartnerSide {
    const Partner& partner;
    /// Of the screen, and of the layouts with the report's number after it.
    const char* name;
    Text noun;
    Text detail_title;
    Text summary_title;
    /// %1 is the end of the period.
    Text paid_after;
    std::span<const NamedText> captions;
};

extern const PartnerSide receivables;
extern const PartnerSide payables;

/// What only the layouts heed.
struct PartnerReportOptions {
    PartnerReport kind = PartnerReport::statement;
    bool later_payments = true;
    bool zero_balance = true;
    bool no_movement = true;
};

Text partner_report_title(const PartnerSide& side, PartnerReport kind);

Report partner_report(Books& books, const PartnerSide& side, const StatementCriteria& criteria,
                      const PartnerReportOptions& options, const Locale& locale,
                      const Progress& progress = {});

} // namespace tavo
