// The six financial statements, with the criteria that their screens propose.
#include "bench.h"
#include "statements/rules/balance_sheet.h"
#include "statements/rules/changes_in_equity.h"
#include "statements/rules/profit_and_loss.h"
#include "statements/rules/trial_balance.h"
#include "statements/rules/twelve_columns.h"

namespace tavo::bench {
namespace {

std::size_t gl_ptb1(Run& run) {
    return run.report(trial_balance(run.books, {run.company.period()}, run.locale));
}

std::size_t gl_blsht(Run& run) {
    return run.report(balance_sheet(run.books, {run.company.cosysedate}, run.locale));
}

std::size_t gl_blsht2(Run& run) {
    const Date as_at = run.company.cosysedate;
    return run.report(balance_sheet_at_two_dates(run.books, {as_at, as_at}, run.locale));
}

std::size_t gl_pflos(Run& run) {
    return run.report(profit_and_loss(run.books, {run.company.period()}, run.locale));
}

std::size_t gl_pflos_12col(Run& run) {
    const Period range = run.company.period();
    return run.report(profit_and_loss_in_columns(run.books, {range, proposed_span(range)}, run.locale));
}

std::size_t gl_equ_stat(Run& run) {
    return run.report(
        changes_in_equity(run.books, proposed_equity_criteria(run.company.period()), run.locale).rows);
}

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
