/*
 * Sorts ledger sums into numbered sections, runs and lines, and derives the computed figures from
 * them. Amounts are turned to their section's shown sign on entry, and sum turns them again where
 * a computed line is shown the other way. Lines go in through SectionFigures::add, which raises
 * the run and section totals with them; reclassify relies on that when it empties two sections and
 * fills them anew.
 */
#include "statements/rules/statement_figures.h"

#include "platform/text/bytes.h"

namespace tavo {

ColumnAmounts& ColumnAmounts::operator+=(const ColumnAmounts& other) {
    // An empty operand counts as zero, so a new run's total and the start of a sum take their
    // width from the first amounts added.
    resize(std::max(size(), other.size()));
    for (std::size_t column = 0; column < other.size(); ++column)
        (*this)[column] += other[column];
    return *this;
}

ColumnAmounts ColumnAmounts::operator-() const {
    ColumnAmounts negated;
    for (const Money amount : *this)
        negated.push_back(-amount);
    return negated;
}

void SectionFigures::add(const std::string& group1, SectionLine line) {
    // The search needs the runs sorted by code, and inserting at the place found keeps them so.
    auto run = std::ranges::lower_bound(runs, group1, {}, &GroupRun::group1);
    if (run == runs.end() || run->group1 != group1)
        run = runs.insert(run, {group1});
    run->total += line.amounts;
    total += line.amounts;
    // Moved only now, because both totals read the amounts first.
    run->lines.push_back(std::move(line));
}

void SectionFigures::drop_zero_lines(const std::function<bool(const SectionLine&)>& keep) {
    for (GroupRun& run : runs)
        std::erase_if(run.lines, [&](const SectionLine& line) {
            return line.amounts.is_zero() && !(keep && keep(line));
        });
}

StatementFigures::StatementFigures(const LedgerSums& sums, std::span<const Section> sections,
                                   const std::vector<Period>& columns, const GroupOf& group_of) {
    for (int number = 0; const Section& section : sections)
        sections_.push_back({.number = ++number, .section = section, .total = ColumnAmounts(columns.size())});

    for (const Account& account : sums.chart()) {
        const auto section = std::ranges::find(sections, account.acc_type, &Section::acc_type);
        if (section == sections.end())
            continue;
        ColumnAmounts amounts;
        bool has_lines = false;
        for (const Period column : columns) {
            const Movement movement = sums.of(account, column);
            amounts.push_back(section->shown == Shown::debit ? movement.net() : -movement.net());
            has_lines |= movement.lines > 0;
        }
        // Lines decide, not the amount: an account debited 100 and credited 100 is taken in at
        // zero.
        if (has_lines)
            sections_[section - sections.begin()].add(
                group_of(account), {account.acc_no, account.acc_name, std::move(amounts), &account});
    }
}

ColumnAmounts StatementFigures::sum(const SectionSum& line) const {
    ColumnAmounts sum;
    for (int number = line.first; number <= line.last; ++number) {
        const SectionFigures& figures = section(number);
        // Sales of 1000 are shown as credit and costs of 600 as debit, so gross profit, shown as
        // credit, is 1000 - 600 = 400.
        sum += figures.section.shown == line.shown ? figures.total : -figures.total;
    }
    return sum;
}

StatementFigures balance_sheet_figures(const LedgerSums& sums, Date as_at, YearStart year_start,
                                       const Locale& locale) {
    const std::string retained = locale.encode(locale(Text{"Retained", "保留溢利"}));
    const auto group_of = [&](const Account& account) {
        if (account.acc_type != "RESERVES")
            return account.group1;
        // The blank code sorts the other reserves ahead of the Retained run.
        return same_name(account.group3, "RETAINED") ? retained : std::string{};
    };
    StatementFigures figures{sums, balance_sheet_sections, {up_to(as_at)}, group_of};

    const auto add_profit = [&](const char* acc_no, const QString& label, Money profit) {
        figures.section(reserves_section).add(retained, {acc_no, locale.encode(label), {profit}});
    };
    // At 30 June 2024 with a year from 1 April, "_" holds the profit up to 31 March and "__" that
    // of April to June.
    if (year_start)
        add_profit("_", profit_to_label(year_start->plus_days(-1), locale),
                   get_profit_loss_bf(sums, *year_start));
    add_profit("__",
               year_start ? profit_of_year_label({*year_start, as_at}, locale)
                          : profit_to_label(as_at, locale),
               get_profit_loss(sums, as_at, year_start));
    return figures;
}

void reclassify(StatementFigures& balance_sheet) {
    SectionFigures& assets = balance_sheet.section(current_assets_section);
    SectionFigures& liabilities = balance_sheet.section(current_liabilities_section);

    struct Placed {
        SectionFigures* section;
        std::string group1;
        SectionLine line;
    };
    // Collects the lines of both sections before either is refilled, and sorts moved accounts
    // among the others by number.
    std::map<std::string, Placed> by_account;
    for (const auto& [own, other] : {std::pair{&assets, &liabilities}, {&liabilities, &assets}}) {
        for (GroupRun& run : std::exchange(own->runs, {}))
            for (SectionLine& line : run.lines) {
                // Negative means against the section's own side. With assets of 1000 and -300 and
                // liabilities of 500, the -300 becomes a liability of 300; net current assets stay
                // at 200, before as 700 - 500 and after as 1000 - 800.
                const bool moves = line.amounts.front().is_negative();
                if (moves)
                    line.amounts = -line.amounts;
                by_account[line.acc_no] = {moves ? other : own, run.group1, line};
            }
        // The refill adds to the total, so it restarts at zero, in the one column of a balance
        // sheet.
        own->total = {Money{}};
    }
    for (const auto& [acc_no, placed] : by_account)
        placed.section->add(placed.group1, placed.line);
}

std::optional<std::string> percent_of_sales(Money profit, Money sales, int decimals) {
    constexpr std::size_t width = 9;
    if (sales.is_zero())
        return std::nullopt;
    // A ratio of 100,000 is 10,000,000%, past the limit shown. Below it the text fits at the
    // latest without decimals, which ends the loop.
    if (profit.abs().cents() / sales.abs().cents() >= 100'000)
        return profit.is_negative() ? "<-9999999%" : " >9999999%";
    for (;; --decimals) {
        // Two places more in the ratio make it a percentage.
        const Decimal ratio = quotient(profit.cents(), sales.abs().cents(), decimals + 2);
        // 12345.5000 has ten characters, so the next round tries 12345.500, which fits.
        if (const std::string text = plain_text({ratio.units, decimals}); text.size() <= width)
            return pad_left(text, width) + '%';
    }
}

} // namespace tavo
