// Voucher entry. voucher_save adds vouchers to the folder: run it on a copy.
#include "accounts/rules/voucher_entry.h"
#include "bench.h"

#include <random>

namespace tavo::bench {
namespace {

constexpr std::size_t vouchers = 100;
const CurrentUser supervisor{.gcuserid = "SU", .glsuper = true};

VoucherKey key_in_row(Tran& tran, RowNumber row) {
    return VoucherKey::of(tran, tran.read(row));
}

std::size_t save_vouchers(Run& run) {
    // The journal code is borrowed from the first row of tran, so the folder must already hold a
    // voucher line.
    const std::string j_code = key_in_row(run.books.tran(), 1).j_code;
    const Chart chart{run.books};
    VoucherEntry entry{run.books, supervisor, run.company.period()};
    entry.mtr_date = run.company.cosysedate;
    for (std::size_t voucher = 0; voucher < vouchers; ++voucher) {
        require(!entry.choose_code(j_code) && !entry.check_editrights(entry.mj_no), "a new voucher starts");
        for (std::size_t line = 0; line < 10; ++line) {
            // Accounts are taken in turn and wrap round: with 25 accounts, voucher 2 uses
            // positions 20 to 24, then 0 to 4.
            entry.lines.set_account(line, chart[(voucher * 10 + line) % chart.size()]);
            // Even lines are debits and odd lines credits, so the ten lines balance at 627.50 a
            // side.
            entry.lines.set_amount(line, line % 2 == 0 ? Side::debit : Side::credit, 125.50_money);
            entry.lines.addline();
        }
        require(!entry.save(), "the voucher is saved");
    }
    return vouchers;
}

std::size_t open_vouchers(Run& run) {
    VoucherEntry entry{run.books, supervisor, run.company.period()};
    // The fixed seed picks the same vouchers on each run over the same folder, which keeps timings
    // comparable.
    std::mt19937 random{1};
    std::size_t lines = 0;
    for (std::size_t voucher = 0; voucher < vouchers; ++voucher) {
        Tran& tran = run.books.tran();
        // Row numbers start at 1: with 500 rows the remainder is 0 to 499 and the row 1 to 500. A
        // voucher can come up more than once.
        entry.open_listed(key_in_row(tran, 1 + random() % tran.row_count()));
        lines += entry.lines.size();
        entry.revert();
    }
    return lines;
}

const Case voucher_save{"voucher_save", save_vouchers};
const Case voucher_open{"voucher_open", open_vouchers};

} // namespace
} // namespace tavo::bench
