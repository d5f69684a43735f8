/*
 * Builds the rows of a statement from small pieces: a row with its place, on which captions,
 * rules, accounts, headings and totals are based. `add_runs` and `add_section_total` lay out
 * larger parts of a section from these. Totals are written into whichever row was added last, so
 * the order of calls matters: a total has to be put before the next row is added.
 */
#include "statements/rules/statement_rows.h"

namespace tavo {

std::string group1_description(Books& books, std::string_view group1, Language language) {
    Group& groups = books.group(1);
    return get_name(groups, groups.code_tag, groups.description(language), group1);
}

StatementRows::StatementRows(const Locale& locale, int acc_no_width, int acc_name_width)
    : ResultSet(locale.code_page), acc_no(text("acc_no", acc_no_width)),
      acc_name(text("acc_name", acc_name_width)), locale(locale) {}

ResultSet::RowWriter StatementRows::add_row(Decimal place, std::string_view code) {
    return add().set(line_no, place).set(group1, code);
}

ResultSet::RowWriter StatementRows::add_caption(Decimal place, const Text& caption) {
    return add_row(place).set(actype_des, locale(caption));
}

void StatementRows::add_rule(Decimal place, RuleKind kind) {
    add_row(place).set(line_type, static_cast<int>(kind));
}

ResultSet::RowWriter StatementRows::add_account(int section, const GroupRun& run, const SectionLine& line) {
    const RowWriter row =
        add_row(in_section(section), run.group1).set(acc_no, line.acc_no).set(acc_name, line.acc_name);
    put_amounts(row, amounts, line.amounts);
    return row;
}

ResultSet::RowWriter StatementRows::add_ruled_total(Decimal place, RuleKind kind,
                                                    const ColumnAmounts& total) {
    add_rule(place, kind);
    const RowWriter row = add_row(place);
    // Has to come before the closing rule, since `put_total` writes into the last row. The row
    // handed back is the total's, not the rule's.
    put_total(total);
    add_rule(place, kind);
    return row;
}

ResultSet::RowWriter StatementRows::add_summary(int section, const GroupRun& run,
                                                std::string_view description) {
    const RowWriter row = add_row(in_section(section), run.group1)
                              .set(group1_des, description)
                              .set(acc_no, std::string_view{})
                              .set(acc_name, std::string_view{});
    if (zeros_in_summaries)
        put_amounts(row, amounts, ColumnAmounts(amounts.size()));
    return row;
}

void StatementRows::put_amounts(RowWriter row, const std::vector<MoneyColumn>& columns,
                                const ColumnAmounts& figures) {
    // A shorter list of figures leaves the remaining columns unset; a longer one makes `at` throw.
    for (std::size_t column = 0; column < figures.size(); ++column)
        row.set(columns.at(column), figures[column]);
}

void StatementRows::add_group_heading(Books& books, int section, const GroupRun& run) {
    const RowWriter row =
        add_row(in_section(section), run.group1).set(group1_des, group1_description(books, run.group1));
    if (blank_in_headings)
        row.set(actype_des, std::string_view{});
}

void StatementRows::add_runs(Books& books, const SectionFigures& section, bool summary) {
    for (const GroupRun& run : section.runs) {
        // A run without a code has no group description to stand for it, so its accounts are
        // listed even in a summary.
        if (summary && !run.group1.empty()) {
            add_summary(section.number, run, group1_description(books, run.group1));
        } else {
            if (!run.group1.empty())
                add_group_heading(books, section.number, run);
            for (const SectionLine& line : run.lines)
                add_account(section.number, run, line);
        }
        // Lands on the run's single summary row or on its last account, so the run must have added
        // a row by now.
        put_total(run.total);
    }
}

void StatementRows::add_section_total(const SectionFigures& section) {
    // Moves the total from the rules' place to the section's own: for section 3 the rules stay at
    // {35, 1} and the total goes to {30, 1}.
    add_ruled_total(after_section(section.number), RuleKind::single, section.total)
        .set(line_no, in_section(section.number));
}

} // namespace tavo
