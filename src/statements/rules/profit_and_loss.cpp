/*
 * Reads one period's sums into sections and writes them in order, each followed by the computed
 * lines whose sum ends there. The figures are complete before the first row is written, so a
 * computed line can draw on the sections before it and on sales.
 */
#include "statements/rules/profit_and_loss.h"

namespace tavo {
namespace {

class ProfitAndLossRows : public StatementRows {
public:
    explicit ProfitAndLossRows(const Locale& locale) : StatementRows(locale, 30, 40) {
        amounts = {money("amount", 20)};
        totals = {money("ttl_amt", 20)};
        line_no = decimal("line_no", 3, 1);
        line_type = integer("line_type", 1);
        amt_percnt_ = text("amt_percnt", 10);
        text("del_mark", 1);
    }

    void write(Books& books, const StatementFigures& figures, bool summary) {
        for (const SectionFigures& section : figures) {
            add_caption(in_section(section.number), section.section.name);
            // A section without accounts still shows a total, which is zero.
            if (section.runs.empty())
                put_total(section.total);
            add_runs(books, section, summary);
            // With a single run, the run's total is already that of the section.
            if (section.runs.size() > 1)
                add_section_total(section);
            // Gross profit sums sections 1 to 2, so it is written after section 2.
            for (const ProfitLine& line : profit_lines)
                if (line.sum.last == section.number)
                    add_profit(figures, line);
            add_caption(after_section(section.number), {});
        }
    }

private:
    void add_profit(const StatementFigures& figures, const ProfitLine& line) {
        const ColumnAmounts profit = figures.sum(line.sum);
        const RowWriter row = add_ruled_total(after_section(line.sum.last), RuleKind::single, profit)
                                  .set(actype_des, locale(line.sum.caption));
        // On sales of 2000 a gross profit of 500 gives 25.0000%; without sales there is no value
        // and the column stays unset.
        const auto percent =
            percent_of_sales(profit.front(), figures.section(sales_section).total.front(), 4);
        if (line.with_percentage && percent)
            row.set(amt_percnt_, *percent);
    }

    TextColumn amt_percnt_{};
};

} // namespace

ResultSet profit_and_loss(Books& books, const ProfitAndLossCriteria& criteria, const Locale& locale,
                          const Progress& progress) {
    const Reading reading{books};
    const LedgerSums sums{books, {criteria.period}, progress};
    ProfitAndLossRows rows{locale};
    rows.write(books, {sums, profit_and_loss_sections, {criteria.period}}, criteria.summary);
    return rows;
}

} // namespace tavo
