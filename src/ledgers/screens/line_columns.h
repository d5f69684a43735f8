// The grid columns that the lists of voucher lines share.
#pragma once

#include "dorvanix/controls/grids.h"

namespace tavo {

inline GridColumn journal_column(const Catalogue& catalogue) {
    return {"j_code", catalogue.chr_j_code, 80};
}

inline GridColumn number_column(const Catalogue& catalogue) {
    return {"j_no", catalogue.chr_j_no, 70};
}

inline GridColumn date_column(const Catalogue& catalogue) {
    return {"tr_date", catalogue.chr_tr_date, 92};
}

// The one shared column that asks to stretch; 240 is its stated width. The heading is a parameter
// because a list may add to it, as the voucher search does with the document number.
inline GridColumn particular_column(const Caption& heading) {
    return {.field = "tr_desc", .heading = heading, .width = 240, .stretches = true};
}

constexpr int amount_column_width = 116;

// A list whose rows hold the amount under another name passes that field; heading and width stay
// the same.
inline GridColumn debit_column(const Catalogue& catalogue, std::string field = "debit") {
    return {std::move(field), catalogue.chr_debit, amount_column_width};
}

inline GridColumn credit_column(const Catalogue& catalogue, std::string field = "credit") {
    return {std::move(field), catalogue.chr_credit, amount_column_width};
}

// Sets shows_zero, which the debit and credit columns leave at its default.
inline GridColumn balance_column(const Catalogue& catalogue) {
    return {.field = "balance",
            .heading = catalogue.chr_balance,
            .width = amount_column_width,
            .shows_zero = true};
}

} // namespace tavo
