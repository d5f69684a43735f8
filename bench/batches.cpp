// Work on whole batches of vouchers. post and account_convert change the folder: run them on a copy.
#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/voucher_reports.h"
#include "bench.h"

namespace tavo::bench {
namespace {

Batch whole_period(const Run& run) {
    return {.way = Batch::by_dates, .dates = run.company.period()};
}

/// Its figure is the number of vouchers skipped.
const Case post{"post", [](Run& run) { return post_batch(run.books, whole_period(run)); }};

const Case voucher_batch{"voucher_batch", [](Run& run) {
                             const std::optional<Report> report =
                                 batch_report(run.books, whole_period(run), run.company, run.locale);
                             return report ? report->rows->size() : 0;
                         }};

const Case convert{
    "account_convert", [](Run& run) {
        Gl& gl = run.books.gl();
        const std::string acc_no{gl.read(1)[gl.acc_no]};
        AsRead shown;
        require(!renumber_account(run.books, acc_no, acc_no == "MOVED" ? "MOVED2" : "MOVED", shown),
                "the account is renumbered");
        return std::size_t{1};
    }};

} // namespace
} // namespace tavo::bench
