/*
 * Splits a range into month or year columns and lays out the profit and loss account across them.
 * The criteria produce the periods, the ledger is summed for them, and `write` goes through the
 * sections in order, adding the profit lines that fall after each. The lists of columns, rates and
 * figures share one index: 0 is the whole span and 1 to 12 are its parts.
 */
#include "statements/rules/twelve_columns.h"

namespace tavo {
namespace {

/// This statement words two sections in the singular.
Text name_of(const Section& section) {
    // Works on a copy, so the section itself keeps its wording. Only the English name changes.
    Text name = section.name;
    if (section.acc_type == "ADMINEXP")
        name.english = "General & Administrative Expense";
    else if (section.acc_type == "OPEXP")
        name.english = "Other Operating Expense";
    return name;
}

/// The figures' first column is the whole range, and the others are its parts.
class TwelveColumnRows : public StatementRows {
public:
    explicit TwelveColumnRows(const Locale& locale) : StatementRows(locale, 30, 30) {
        for (int column = 1; column <= n_maxcolumn; ++column)
            amounts.push_back(money("amt_" + std::to_string(column), 14));
        // Declared after the twelve parts but put at the front of the list, so that index 0 is the
        // whole span while the result set keeps its own order of columns.
        amounts.insert(amounts.begin(), money("amount", 14));
        // Accounts and totals share the same columns, so a total put into an account's row would
        // overwrite its amounts. Each run's total therefore gets a row of its own in `add_run`,
        // and the inherited `add_runs` does not suit this class.
        totals = amounts;
        money("ttl_amt", 14);
        line_no = decimal("line_no", 3, 1);
        line_type = integer("line_type", 1);
        gross_rates_ = declare_rates("gp");
        net_rates_ = declare_rates("np");
        text("amt_percnt", 10);
        text("del_mark", 1);
    }

    void write(Books& books, const StatementFigures& figures, bool summary) {
        struct Closing {
            SectionSum sum;
            Text caption;
            bool rule_above = false;
            const Rates* rates = nullptr;
        };
        // Each entry is written right after the section on which its sum ends. Entries that end on
        // the same section come out in the order of this table.
        const Closing closings[] = {
            {gross_profit, {"Gross Profit", "毛利"}, false, &gross_rates_},
            {total_income, {"Total Income", "合計收入", "合计收入"}},
            {operating_profit, {"Profit from Operation", "營業盈利/(虧損)", "营业盈利/(亏损)"}, true},
            {profit_before_tax, {"Profit before Tax", "稅前盈利/(虧損)", "税前盈利/(亏损)"}},
            {net_profit,
             {"Net Profit for the period", "期間淨盈利/(虧損)", "期间净盈利/(亏损)"},
             true,
             &net_rates_},
        };
        for (const SectionFigures& section : figures) {
            add_section(books, section, summary);
            const Decimal place = after_section(section.number);
            for (const auto& [sum, caption, rule_above, rates] : closings) {
                if (sum.last != section.number)
                    continue;
                if (rule_above)
                    add_rule(place);
                add_caption(place, caption);
                put_total(figures.sum(sum));
                add_rule(place, RuleKind::twofold);
                if (rates)
                    add_rates(place, *rates, figures.sum(sum), figures.section(sales_section).total);
            }
        }
    }

private:
    struct Rates {
        std::vector<TextColumn> columns;
        LogicalColumn flag;
    };

    Rates declare_rates(const std::string& prefix) {
        std::vector<TextColumn> rates;
        for (int column = 1; column <= n_maxcolumn; ++column)
            rates.push_back(text(prefix + "_rate_" + std::to_string(column), 10));
        rates.insert(rates.begin(), text(prefix + "_percnt", 10));
        return {rates, logical("prn_" + prefix + "rate")};
    }

    void add_section(Books& books, const SectionFigures& section, bool summary) {
        add_caption(in_section(section.number), name_of(section.section));
        for (const GroupRun& run : section.runs)
            add_run(books, section.number, run, summary && !run.group1.empty());
        // A single run's total row already shows the section's total. Another is added only for
        // several runs, or for none, where the section would otherwise have no figures.
        if (section.runs.size() != 1) {
            add_row(in_section(section.number));
            put_total(section.total);
        }
        if (section.runs.size() > 1)
            add_rule(after_section(section.number));
    }

    void add_run(Books& books, int section, const GroupRun& run, bool total_only) {
        if (!total_only) {
            if (!run.group1.empty())
                add_group_heading(books, section, run);
            for (const SectionLine& line : run.lines)
                add_account(section, run, line);
        }
        const RowWriter total = add_ruled_total(after_section(section), RuleKind::single, run.total)
                                    .set(line_no, in_section(section))
                                    .set(group1, run.group1);
        if (total_only)
            total.set(group1_des, group1_description(books, run.group1));
    }

    void add_rates(Decimal place, const Rates& rates, const ColumnAmounts& profit,
                   const ColumnAmounts& sales) {
        const RowWriter row = add_row(place).set(rates.flag, true);
        // Profit and sales are matched by index, so each rate uses the sales of its own column.
        // Where no percentage comes back, the cell gets blank text.
        for (std::size_t column = 0; column < profit.size(); ++column)
            row.set(rates.columns[column], percent_of_sales(profit[column], sales[column], 2).value_or(""));
    }

    Rates gross_rates_{};
    Rates net_rates_{};
};

} // namespace

// A difference of exactly 366 days still proposes months.
ColumnSpan proposed_span(Period range) {
    return range.start.days_until(range.end) > 366 ? ColumnSpan::year : ColumnSpan::month;
}

// A period is added before the end is tested, so the list is never empty and callers can use
// `front` and `back`. By months, 15 January to 10 March gives 15 to 31 January, the whole of
// February, and 1 to 10 March. From 15 January 2023 the twelfth month ends on 31 December 2023,
// even if the range runs to 10 January 2024.
std::vector<Period> TwelveColumnsCriteria::columns() const {
    std::vector<Period> columns;
    Date start = range.start;
    for (int column = 1; column <= n_maxcolumn; ++column) {
        // Counted from the range's start, so that years from a 29 February lose no day between them.
        const Date next = span == ColumnSpan::year
                              ? range.start.plus_months(12 * column)
                              : Date{range.start.year(), range.start.month(), 1}.plus_months(column);
        // An empty `next` after a real start is taken as the end of the calendar: the column then
        // runs to the range's end and the loop stops.
        const Date end = next.empty() && !start.empty() ? Date::latest() : next.plus_days(-1);
        columns.push_back({start, std::min(end, range.end)});
        if (end >= range.end)
            break;
        start = next;
    }
    return columns;
}

ResultSet profit_and_loss_in_columns(Books& books, const TwelveColumnsCriteria& criteria,
                                     const Locale& locale, const Progress& progress) {
    std::vector<Period> columns = criteria.columns();
    // Ends with the last column and not with the range, so that the first figure covers just what
    // the columns show when a long range is cut off at twelve.
    columns.insert(columns.begin(), Period{columns.front().start, columns.back().end});

    const Reading reading{books};
    const LedgerSums sums{books, columns, progress};
    TwelveColumnRows rows{locale};
    rows.write(books, {sums, profit_and_loss_sections, columns}, criteria.summary);
    return rows;
}

} // namespace tavo
