// The transaction search: a filter of typed values, its description, and the lines that meet it.
#pragma once

#include "gl_lib/catalogue.h"
#include "gl_lib/listed_line.h"
#include "ledgers/rules/ledger_rows.h"
#include "ledgers/rules/ranges.h"

namespace tavo {

enum class Comparison { at_most, below, equal, above, at_least };
/// In the order of Comparison.
constexpr std::array<const char*, 5> comparison_signs{"<=", "<", "=", ">", ">="};

struct AmountTest {
    Comparison comparison;
    Money amount;

    bool accepts(Money value) const;
};

enum class Combination { either, both };

/// The initial values find the debit lines.
struct AmountCondition {
    AmountTest debit{Comparison::above};
    Combination combination = Combination::both;
    AmountTest credit{Comparison::equal};

    bool accepts(Money line_debit, Money line_credit) const;
};

struct SearchFilter {
    TextRange accounts;
    /// An empty date leaves that side open.
    Period dates;
    /// Stored text, looked for in the particular and in the document number.
    std::string particular;
    std::optional<AmountCondition> amounts;
};

/// The message for a range that ends before it starts.
std::optional<QString> check_search(const SearchFilter& filter, const Catalogue& catalogue);

/// `rep_acc_con`, `rep_date_con`, `rep_desc_con` and `rep_drcr_con`, for the printed list.
std::map<std::string, QString> describe_search(const SearchFilter& filter, const Locale& locale);

/// The `save_` columns hold what is stored; the others what is shown.
struct SearchResults : LedgerRows {
    using LedgerRows::LedgerRows;

    /// With `acc_name`, on the first row of each account only.
    TextColumn acc_no = text("acc_no", widths.acc_no);
    TextColumn save_acc = text("save_acc", widths.acc_no);
    TextColumn acc_name = text("acc_name", 30);
    TextColumn refer_no = text("refer_no", widths.j_code + 7);
    TextColumn tr_refno = text("tr_refno", widths.j_code + 7);
    TextColumn j_code = text("j_code", widths.j_code);
    IntegerColumn j_no = integer("j_no", 6);
    TextColumn tr_date = text("tr_date", 10);
    TextColumn docno = text("docno", 16);
    TextColumn save_trdesc = text("save_trdesc", widths.tr_desc);
    TextColumn tr_desc = text("tr_desc", widths.tr_desc);
    // Padded on the left, blank for zero. An amount too long for its separators does without them.
    TextColumn debit = text("debit", 14);
    TextColumn credit = text("credit", 14);
    MoneyColumn save_debit = money("save_debit", 13);
    MoneyColumn save_credit = money("save_credit", 13);

    ListedLine line(std::size_t row) const;
};

SearchResults search_transactions(Books& books, const SearchFilter& filter, const Locale& locale = {},
                                  const Progress& progress = {});

} // namespace tavo
