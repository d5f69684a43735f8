// What a list of voucher lines hands to voucher entry when the operator edits one of them.
#pragma once

#include "gl_lib/voucher_key.h"

namespace tavo {

/// The values as they are stored, never as the list shows them.
struct ListedLine {
    VoucherKey voucher;
    std::string acc_no;
    std::string tr_desc;
    std::string docno;
    Money debit;
    Money credit;

    bool operator==(const ListedLine&) const = default;
};

} // namespace tavo
