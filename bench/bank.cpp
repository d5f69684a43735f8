// The bank reconciliation, the presented marking and the statements of account, with the criteria that their
// screens propose.
#include "bench.h"

#include "ledgers/rules/bank_reconciliation.h"
#include "ledgers/rules/presented_marks.h"
#include "ledgers/rules/statement_of_account.h"

namespace tavo::bench {
namespace {

std::size_t reconciliation(Run& run) {
    return run.report(bank_reconciliation(run.books, {.period = run.company.period()}, run.locale));
}

/// Of every account marked as such a partner.
template <const Partner& partner>
std::size_t statements(Run& run) {
    return run.report(statement_of_account(run.books, partner, {.period = run.company.period()}, run.locale));
}

/// Lists the first bank account and ticks each unpresented line under the filter, without saving.
std::size_t marking(Run& run) {
    const Chart chart{run.books};
    const auto bank = std::ranges::find(chart, "BANK", &Account::group3);
    if (bank == chart.end())
        return 0;
    PresentedMarks marks{run.books, bank->acc_no, run.company.period(), run.locale};
    marks.show_unpresented();
    while (!marks.shown().empty())
        marks.mark(marks.shown().front(), run.company.cosysedate);
    return marks.rows().size();
}

const Case cases[]{{"gl_bank_rec", reconciliation},
                   {"gl_ar_stat", statements<customer>},
                   {"gl_ap_stat", statements<supplier>},
                   {"gl_bank_present", marking}};

} // namespace
} // namespace tavo::bench
