// What the balance sheet and the profit and loss account of the PDF set share: their kinds of row, and how
// these are drawn. An account's row links to its place in the ledger file.
#pragma once

#include "pdf/documents/pdf_context.h"
#include "statements/rules/statement_rows.h"

namespace tavo {

/// What is not set is not drawn.
struct PdfRow {
    QString actype_des;
    std::string group1_des;
    const SectionLine* line = nullptr;
    Money ttl_amt;
    /// Whether a zero total is printed.
    bool prn_ttlamt = false;
    std::optional<RuleKind> line_type;
    std::string amt_percnt;
};

/// The rows point into the figures from which they are made.
struct PdfRows : std::vector<PdfRow> {
    /// The section's name; then each group under its Group-I code, with its total on its last row.
    void add_section(const SectionFigures& section, const Locale& locale);
    void add_between_rules(const PdfRow& total, RuleKind kind = RuleKind::single);
};

/// How the two statements differ on the page.
struct StatementStyle {
    Text title;
    /// At the two ends of the line under the title.
    QString left_condition;
    QString right_condition;
    int name_cells;
    Text amount_head;
    Text total_head;
    std::optional<Text> percentage_head;
    bool prints_zero_amounts = false;
    /// For the wait window.
    QString work;
};

void write_statement(const Path& file, const PdfRows& rows, const StatementStyle& style,
                     const AccountLinks& links, const PdfContext& context);

} // namespace tavo
