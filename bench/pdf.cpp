// The linked PDF set of the accounting period, into the folder --out. Its figure is the ledger's pages.
#include "bench.h"

#include "pdf/documents/full_set.h"
#include "platform/os/paths.h"

namespace tavo::bench {
namespace {

std::size_t gl_fullset_pdf(Run& run) {
    if (run.out.empty())
        throw std::invalid_argument{"gl_fullset_pdf needs --out FOLDER"};
    create_folder(run.out);
    const FullSetCriteria criteria{run.company.cosysfysd, run.company.period(), run.out};
    const PdfContext context{.locale = run.locale,
                             .catalogue = setup_language(run.locale.language),
                             .sys_title = run.locale.decode(run.company.cosystitle),
                             .now = QDateTime::currentDateTime()};
    const FullSetOutcome outcome = write_full_set(run.books, criteria, context);
    if (outcome.failure)
        throw std::runtime_error{outcome.failure->toStdString()};
    return outcome.ledger_pages;
}

const Case pdf_case{"gl_fullset_pdf", gl_fullset_pdf};

} // namespace
} // namespace tavo::bench
