// The six financial statements, with the criteria that their screens propose.
#include "bench.h"
#include "statements/rules/statement_reports.h"

namespace tavo::bench {
namespace {

std::size_t gl_ptb1(Run& run) {
    return run.report(trial_balance_report(run.source(), {run.company.period()}, false));
}

// A balance sheet is drawn up as at one day, here the end of the period, while the profit and loss
// below takes the whole period.
std::size_t gl_blsht(Run& run) {
    return run.report(
        balance_sheet_report(run.source(), {run.company.cosysedate}, run.company.cosysblshtname));
}

std::size_t gl_blsht2(Run& run) {
    const Date as_at = run.company.cosysedate;
    // Both dates are the period's end, so the two sides of the comparison cover the same day.
    return run.report(two_dates_report(run.source(), {as_at, as_at}, run.company.cosysblshtname));
}

std::size_t gl_pflos(Run& run) {
    return run.report(
        profit_and_loss_report(run.source(), {run.company.period()}, run.company.cosyspftlossname));
}

std::size_t gl_pflos_12col(Run& run) {
    const Period range = run.company.period();
    return run.report(
        twelve_columns_report(run.source(), {range, proposed_span(range)}, run.company.cosyspftlossname));
}

std::size_t gl_equ_stat(Run& run) {
    return run.report(equity_report(run.source(), proposed_equity_criteria(run.company.period())));
}

// Constructing each element enters it in Case::all(), and nothing reads the array afterwards.
// Names must differ across all bench sources, since a repeated name replaces the body entered
// before it.
const Case cases[] = {
    {"gl_ptb1", gl_ptb1},
    {"gl_blsht", gl_blsht},
    {"gl_blsht2", gl_blsht2},
    {"gl_pflos", gl_pflos},
    {"gl_pflos_12col", gl_pflos_12col},
    {"gl_equ_stat", gl_equ_stat},
};

} // namespace
} // namespace tavo::bench
