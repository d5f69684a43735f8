// The ledgers, the enquiry and the search, with the criteria that their screens propose.
#include "bench.h"

#include "ledgers/rules/account_balances.h"
#include "ledgers/rules/account_movements.h"
#include "ledgers/rules/ledger_reports.h"
#include "ledgers/rules/transaction_search.h"
#include "platform/report/pages.h"

#include <QImage>
#include <QPainter>

namespace tavo::bench {
namespace {

std::size_t ledger(Run& run) {
    return run.report(ledger_report(run.source(), {.period = run.company.period()}));
}

/// The same ledger laid out, with its first and last page painted. The figure is the count of pages.
std::size_t preview(Run& run) {
    Report report = ledger_report(run.source(), {.period = run.company.period()}).value();
    report.values.merge(named_texts(setup_language(run.locale.language)));
    const Pages pages{std::move(report),
                      {.layout_folder = run.program_folder / "layouts", .locale = run.locale}};
    QImage sheet{794, 1123, QImage::Format_RGB32};
    QPainter painter{&sheet};
    for (const int page : {0, pages.count() - 1})
        pages.paint(painter, page, sheet.rect());
    return pages.count();
}

std::size_t month(Run& run) {
    return run.report(monthly_report(run.source(), {.period = run.company.period()}));
}

/// Of every journal code, as "Check all journal code" gives it: the screen proposes none.
std::size_t journal(Run& run) {
    return run.report(journal_report(run.source(), {.range = run.company.period()}));
}

/// The summary, over an empty account range: the profit-and-loss accounts that the screen proposes hold no
/// documents in the company that `make` fills.
std::size_t documents(Run& run) {
    return run.report(
        document_report(run.source(), {.accounts = TextRange{}, .period = run.company.period()}));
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
    return run.report(search_transactions(
        run.books, {.dates = run.company.period(), .particular = "zanzibar"}, run.locale));
}

const Case cases[]{{"gl_ledgr", ledger},  {"gl_month", month},   {"gl_jourl", journal},
                   {"gl_doc", documents}, {"gl_lkac2", enquiry}, {"gl_vmov2", movements},
                   {"gl_srch", search},   {"preview", preview}};

} // namespace
} // namespace tavo::bench
