// What the result sets of the balance sheets and the profit and loss accounts share: their first columns,
// and the kinds of row from which they are built.
#pragma once

#include "platform/store/result_set.h"
#include "statements/rules/statement_figures.h"

namespace tavo {

/// A value of `line_no`: a row of a section's own.
constexpr Decimal in_section(int number) {
    return {number * 10, 1};
}
/// A value of `line_no`: a row that closes or follows a section.
constexpr Decimal after_section(int number) {
    return {number * 10 + 5, 1};
}

/// The values of `line_type`.
enum class RuleKind { single = 1, twofold = 2 };

/// A Group-I code's description; blank when the code is unknown.
std::string group1_description(Books& books, std::string_view group1, Language language = Language::english);

class StatementRows : public ResultSet {
public:
    /// `acc_no_width` and `acc_name_width` differ from statement to statement.
    StatementRows(const Locale& locale, int acc_no_width, int acc_name_width);

    TextColumn co_name = text("co_name", 40);
    TextColumn rep_name = text("rep_name", 40);
    TextColumn actype_des = text("actype_des", 60);
    TextColumn group1 = text("group1", 12);
    TextColumn group1_des = text("group1_des", 40);
    TextColumn acc_no;
    TextColumn acc_name;

    // Each statement declares these where its own order of columns has them.
    /// For each column of the figures: where an account's amount goes, and where a total.
    std::vector<MoneyColumn> amounts;
    std::vector<MoneyColumn> totals;
    DecimalColumn line_no{};
    IntegerColumn line_type{};

    /// A row with nothing but its place, and a Group-I code that is usually blank.
    RowWriter add_row(Decimal place, std::string_view code = {});
    RowWriter add_caption(Decimal place, const Text& caption);
    void add_rule(Decimal place, RuleKind kind = RuleKind::single);
    RowWriter add_account(int section, const GroupRun& run, const SectionLine& line);
    /// A total between two rules.
    RowWriter add_ruled_total(Decimal place, RuleKind kind, const ColumnAmounts& total);
    /// A run reduced to one row, without its total.
    RowWriter add_summary(int section, const GroupRun& run, std::string_view description);

    /// Writes into the totals of the last row.
    void put_total(const ColumnAmounts& total) { put_amounts(edit(size() - 1), totals, total); }
    static void put_amounts(RowWriter row, const std::vector<MoneyColumn>& columns,
                            const ColumnAmounts& figures);

    /// The runs of a section, each with its total on its last row. A run with a code gets a heading, or
    /// with `summary` becomes a single row.
    void add_runs(Books& books, const SectionFigures& section, bool summary);
    /// Rule, section total, rule.
    void add_section_total(const SectionFigures& section);

protected:
    /// Whether a group's heading has a blank `actype_des` rather than none.
    bool blank_in_headings = true;
    /// Whether a summary row has zeros for its amounts rather than none.
    bool zeros_in_summaries = false;

    void add_group_heading(Books& books, int section, const GroupRun& run);

    Locale locale;
};

} // namespace tavo
