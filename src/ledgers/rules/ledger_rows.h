// What the result sets of the ledgers share: the company's field widths, and how a balance is written.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/result_set.h"

namespace tavo {

/// "Dr" above zero, "Cr" below, blank at zero.
constexpr std::string_view dr_cr(Money balance) {
    return balance.is_positive() ? "Dr" : balance.is_negative() ? "Cr" : "";
}

/// A result set whose columns follow the widths of the company's ledger.
struct LedgerRows : ResultSet {
    LedgerRows(Books& books, const Locale& locale)
        : ResultSet(locale.code_page), widths(books.gl().widths()) {}

    Widths widths;
};

/// That of a report: its first row names the company and the report.
struct LedgerReportRows : LedgerRows {
    using LedgerRows::LedgerRows;

    TextColumn co_name = text("co_name", 40);
    TextColumn rep_name = text("rep_name", 40);
};

// Captions of the general ledger and the monthly statement.
namespace ledger_caption {
constexpr Text chr_bf{"B/F =>", "期初數 =>", "期初数 =>"};
constexpr Text chr_tr_total{"A/C Total:", "科目合計:", "交易合计:"};
constexpr Text chr_grand_total{"Grand Total:", "總金額合計:", "总金额合计:"};
} // namespace ledger_caption

} // namespace tavo
