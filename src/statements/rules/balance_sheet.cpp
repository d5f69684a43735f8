/*
 * Builds the rows of a balance sheet, for one date or for two side by side. Each entry point sums
 * the ledger, derives figures by section, drops lines at zero and passes the rest to a row writer.
 * The writers append rows in the order in which the figures yield their sections, and put a
 * subtotal in when they pass the last section of a range. Some steps edit rows by their distance
 * from the end, so the order of the calls matters.
 */
#include "statements/rules/balance_sheet.h"

namespace tavo {
namespace {

class SheetRows : public StatementRows {
public:
    using StatementRows::StatementRows;

protected:
    // Both constructors call this once their amount and total columns are declared.
    void declare_last_columns() {
        line_type = integer("line_type", 1);
        line_no = decimal("line_no", 3, 1);
        text("del_mark", 1);
    }

    /// True when it ended with a section total.
    bool add_section(Books& books, const SectionFigures& section, bool summary) {
        add_caption(in_section(section.number), section.section.name);
        // A section without runs still shows its caption and total here, whereas add_reclassified
        // leaves it out.
        if (section.runs.empty()) {
            put_total(section.total);
            add_row(in_section(section.number));
        }
        add_runs(books, section, summary);
        // With a single run, a section total would only repeat that run's.
        const bool totalled = section.runs.size() > 1 && !section.total.is_zero();
        if (totalled)
            add_section_total(section);
        return totalled;
    }

    void add_net_current_assets(const StatementFigures& figures, const Text& caption) {
        add_ruled_total(after_section(net_current_assets.last), RuleKind::single,
                        figures.sum(net_current_assets))
            .set(actype_des, locale(caption));
    }

    // Differs from the net current assets in its twofold rule and in the extra row that sets it
    // off from what follows.
    void add_net_assets(const StatementFigures& figures, const Text& caption) {
        add_ruled_total(after_section(net_assets.last), RuleKind::twofold, figures.sum(net_assets))
            .set(actype_des, locale(caption));
        add_row(after_section(net_assets.last));
    }
};

class OneDateRows : public SheetRows {
public:
    explicit OneDateRows(const Locale& locale) : SheetRows(locale, 30, 60) {
        amounts = {money("balance", 20)};
        totals = {money("ttl_amt", 20)};
        declare_last_columns();
        blank_in_headings = false;
    }

    void write(Books& books, const StatementFigures& figures, const BalanceSheetCriteria& criteria) {
        for (const SectionFigures& section : figures) {
            const int number = section.number;
            // Reclassifying changes the layout of these two sections only; the others take the
            // ordinary path below.
            if (criteria.reclassify &&
                (number == current_assets_section || number == current_liabilities_section))
                add_reclassified(books, section, criteria.summary);
            else if (add_section(books, section, criteria.summary))
                edit(size() - 1).set(line_no, in_section(number));

            // With reclassifying, this subtotal is a caption with a total instead of a ruled row.
            if (number == net_current_assets.last && criteria.reclassify) {
                add_caption(after_section(number), net_current_assets.caption);
                put_total(figures.sum(net_current_assets));
            } else if (number == net_current_assets.last) {
                add_net_current_assets(figures, net_current_assets.caption);
            } else if (number == net_assets.last) {
                add_net_assets(figures, net_assets.caption);
            }
        }
        // The loop has no subtotal for capital and reserves, so their sum closes the sheet here.
        add_row(in_section(reserves_section));
        add_ruled_total(after_section(reserves_section), RuleKind::twofold,
                        figures.sum(capital_and_reserves));
    }

private:
    /// Its runs have no heading: the first row of each carries the description, in the language in force.
    void add_reclassified(Books& books, const SectionFigures& section, bool summary) {
        // Returning before the caption keeps a section without runs off the sheet altogether.
        if (section.runs.empty())
            return;
        add_caption(in_section(section.number), section.section.name);
        for (const GroupRun& run : section.runs) {
            const std::string description = group1_description(books, run.group1, locale.language);
            // A run without a group cannot be summed up under a description, so its accounts are
            // listed even in a summary.
            if (summary && !run.group1.empty()) {
                add_summary(section.number, run, description);
            } else {
                for (const SectionLine& line : run.lines)
                    add_account(section.number, run, line);
                // Finds the run's first row by counting back: with 10 rows before it and 3 lines,
                // 13 - 3 = 10. This relies on add_account adding one row for each line, and on the
                // run having a line.
                edit(size() - run.lines.size()).set(group1_des, description);
            }
            put_total(run.total);
        }
        // Unlike in add_section, a total of zero is shown as well.
        if (section.runs.size() > 1)
            add_section_total(section);
    }
};

class TwoDatesRows : public SheetRows {
public:
    explicit TwoDatesRows(const Locale& locale) : SheetRows(locale, 20, 30) {
        // The first date's columns have the bare names, the second's end in 2. A date's place in
        // `amounts` and `totals` must be its place in the figures.
        for (const std::string suffix : {"", "2"}) {
            amounts.push_back(money("balance" + suffix, 14));
            totals.push_back(money("ttl_amt" + suffix, 14));
        }
        declare_last_columns();
        zeros_in_summaries = true;
    }

    // `profit` is taken by value because the closing total is added up in it.
    void write(Books& books, const StatementFigures& figures, ColumnAmounts profit, bool summary) {
        for (const SectionFigures& section : figures) {
            add_section(books, section, summary);
            // This layout has captions of its own instead of those that the ranges carry.
            if (section.number == net_current_assets.last)
                add_net_current_assets(figures, {"CURRENT NET ASSETS", "流動淨資產", "流动净资产"});
            else if (section.number == net_assets.last)
                add_net_assets(figures, {"NET ASSETS", "淨資產", "净资产"});
        }
        add_row(in_section(reserves_section));
        // Given two texts only, Text uses the traditional one for simplified too.
        add_caption(after_section(reserves_section), {"PROFIT & LOSS A/C", "收益"});
        // Must come before the closing total, whose `+=` changes `profit`.
        put_total(profit);
        add_ruled_total(after_section(reserves_section), RuleKind::twofold,
                        profit += figures.sum(capital_and_reserves));
    }
};

} // namespace

ResultSet balance_sheet(Books& books, const BalanceSheetCriteria& criteria, const Locale& locale,
                        const Progress& progress) {
    // Declared first so that it outlives the sums and the writer, which still gets `books` when
    // the rows are made.
    const Reading reading{books};
    const LedgerSums sums{books, periods_to_sum(up_to(criteria.as_at), criteria.year_start), progress};
    StatementFigures figures = balance_sheet_figures(sums, criteria.as_at, criteria.year_start, locale);

    // Without a start of the year the period begins with the empty date, which sorts before every
    // other and so leaves the start open.
    const Period year{criteria.year_start.value_or(Date{}), criteria.as_at};
    for (SectionFigures& section : figures)
        if (section.number != reserves_section)
            section.drop_zero_lines([&](const SectionLine& line) {
                return criteria.show_zero_balances && sums.of(*line.account, year).lines > 0;
            });
    // Comes after the dropping, so only the lines that are left are reclassified.
    if (criteria.reclassify)
        reclassify(figures);

    OneDateRows rows{locale};
    rows.write(books, figures, criteria);
    return rows;
}

ResultSet balance_sheet_at_two_dates(Books& books, const TwoDatesCriteria& criteria, const Locale& locale,
                                     const Progress& progress) {
    const Reading reading{books};
    // The order of the two dates here must match that of the profits passed to `write`, and that
    // of the writer's columns.
    const std::vector columns{up_to(criteria.first), up_to(criteria.second)};
    const LedgerSums sums{books, columns, progress};
    StatementFigures figures{sums, balance_sheet_sections, columns};
    for (SectionFigures& section : figures)
        section.drop_zero_lines();

    TwoDatesRows rows{locale};
    // The profit to each date is worked out apart from the figures; the writer gives it a caption
    // of its own and adds it to capital and reserves.
    rows.write(books, figures,
               {get_profit_loss(sums, criteria.first), get_profit_loss(sums, criteria.second)},
               criteria.summary);
    return rows;
}

} // namespace tavo
