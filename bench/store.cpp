// The cases that make a company and measure the store beneath every report and look-up list.
#include "bench.h"

#include "gl_lib/code_lists.h"
#include "gl_lib/ledger_sums.h"
#include "gl_lib/upkeep.h"
#include "support/random_books.h"

namespace tavo::bench {
namespace {

std::size_t make_company(Run& run) {
    if (run.lines < 2)
        throw std::invalid_argument{"make needs --lines N, at least 2"};
    if (run.books.has_table("Gl"))
        throw std::invalid_argument{"The folder already holds a company"};
    create_company_tables(run.books);
    fill_with_lines(run.books, run.lines);
    for (const std::string& table : gatable)
        IndexDBF(run.books, table);

    CompanySettings company;
    company.cosystitle = "Benchmark Trading Limited";
    company.cosyscreatedate = random_years.start;
    company.cosysfysd = company.cosyssdate = {random_years.end.year(), 1, 1};
    company.cosysedate = random_years.end;
    Transaction write{run.books};
    save_company_settings(write, company);
    write.commit();
    return run.books.gl().row_count();
}

const Case make{"make", make_company};

const Case read{"read", [](Run& run) {
                    std::size_t lines = 0;
                    run.books.gl().scan([&](const Row&) { ++lines; });
                    return lines;
                }};

const Case ledger_sums{"ledger_sums", [](Run& run) {
                           return LedgerSums{run.books, {run.company.period()}}.chart().size();
                       }};

/// The rows of the look-up lists that F5 opens in an account box and in a document box.
const Case account_look_up{"cpoplist_accounts", [](Run& run) {
                               RootTables root{run.program_folder};
                               return run.report(account_list(run.books, root, run.locale));
                           }};
const Case document_look_up{"cpoplist_documents", [](Run& run) {
                                return run.report(document_list(run.books, run.locale.code_page));
                            }};

} // namespace
} // namespace tavo::bench
