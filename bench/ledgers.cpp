// The ledgers, the enquiry and the search. The four reports cover the whole book, whatever the period.
#include "bench.h"

#include "ledgers/rules/account_balances.h"
#include "ledgers/rules/account_movements.h"
#include "ledgers/rules/document_report.h"
#include "ledgers/rules/general_ledger.h"
#include "ledgers/rules/journal_listing.h"
#include "ledgers/rules/monthly_statement.h"
#include "ledgers/rules/transaction_search.h"

namespace tavo::bench {
namespace {

std::size_t ledger(Run& run) {
    return run.report(general_ledger(run.books, {.period = all_dates}, run.locale).value());
}

std::size_t month(Run& run) {
    return run.report(monthly_statement(run.books, {.period = all_dates}, run.locale).value());
}

std::size_t journal(Run& run) {
    return run.report(journal_listing(run.books, {.range = all_dates}, run.locale));
}

std::size_t documents(Run& run) {
    return run.report(document_detail(run.books, {.accounts = TextRange{}, .period = all_dates}, run.locale));
}

std::size_t enquiry(Run& run) {
    RootTables root{run.program_folder};
    return run.report(account_balances(run.books, root, run.company.cosysedate, run.locale));
}

/// Of the account of the first line.
std::size_t movements(Run& run) {
    Gl& gl = run.books.gl();
    const Record first = gl.read(1);
    return run.report(account_movements(run.books, first[gl.acc_no], run.company.cosysedate, run.locale));
}

std::size_t search(Run& run) {
    return run.report(search_transactions(run.books, {.particular = "zanzibar"}, run.locale));
}

const Case cases[]{{"gl_ledgr", ledger},  {"gl_month", month},   {"gl_jourl", journal},
                   {"gl_doc", documents}, {"gl_lkac2", enquiry}, {"gl_vmov2", movements},
                   {"gl_srch", search}};

} // namespace
} // namespace tavo::bench
