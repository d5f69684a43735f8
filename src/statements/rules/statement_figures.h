// The statement engine: sorts the ledger's sums into sections, Group-I runs and accounts, with their totals.
// It knows nothing of how they are laid out.
#pragma once

#include "statements/rules/financial_year.h"
#include "statements/rules/sections.h"

#include <span>

namespace tavo {

/// One amount for each column of a statement.
struct ColumnAmounts : std::vector<Money> {
    using vector::vector;

    ColumnAmounts& operator+=(const ColumnAmounts& other);
    ColumnAmounts operator-() const;
    bool is_zero() const { return std::ranges::all_of(*this, &Money::is_zero); }
};

// Amounts and totals below are in the shown sign of their section.

struct SectionLine {
    std::string acc_no;
    std::string acc_name;
    ColumnAmounts amounts;
    /// In the chart of the sums that the figures came from; null on a balance sheet's profit lines.
    const Account* account = nullptr;
};

/// The accounts of a section that share a Group-I code, which may be blank.
struct GroupRun {
    std::string group1;
    std::vector<SectionLine> lines;
    ColumnAmounts total;
};

struct SectionFigures {
    int number;
    Section section;
    /// In order of their codes.
    std::vector<GroupRun> runs;
    ColumnAmounts total;

    /// At the end of its run.
    void add(const std::string& group1, SectionLine line);
    /// Leaves out the lines that are zero in every column, but for those to `keep`. Their runs stay.
    void drop_zero_lines(const std::function<bool(const SectionLine&)>& keep = {});
};

class StatementFigures {
public:
    using GroupOf = std::function<std::string(const Account&)>;

    /// Takes each account that has a line in one of the `columns`, which `sums` must cover.
    StatementFigures(const LedgerSums& sums, std::span<const Section> sections,
                     const std::vector<Period>& columns, const GroupOf& group_of = &Account::group1);

    auto begin() { return sections_.begin(); }
    auto end() { return sections_.end(); }
    auto begin() const { return sections_.begin(); }
    auto end() const { return sections_.end(); }
    SectionFigures& section(int number) { return sections_.at(number - 1); }
    const SectionFigures& section(int number) const { return sections_.at(number - 1); }

    ColumnAmounts sum(const SectionSum& line) const;

private:
    std::vector<SectionFigures> sections_;
};

/// A balance sheet in one column. Its reserves fall into a blank run and the Retained group, which ends
/// with the profit: the line "_" before the financial year, if there is one, and the line "__".
/// `sums` covers `periods_to_sum(up_to(as_at), year_start)`.
StatementFigures balance_sheet_figures(const LedgerSums& sums, Date as_at, YearStart year_start,
                                       const Locale& locale);

/// Moves current assets in credit to the current liabilities, and the reverse. Runs without lines go.
void reclassify(StatementFigures& balance_sheet);

/// `profit` as a percentage of the size of `sales`, right-aligned in ten characters: "  12.5000%". One too
/// wide for that gives up decimals. Nothing without sales.
std::optional<std::string> percent_of_sales(Money profit, Money sales, int decimals);

} // namespace tavo
