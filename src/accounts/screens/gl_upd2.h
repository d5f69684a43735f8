// Voucher entry.
#pragma once

#include "dorvanix/app.h"
#include "gl_lib/voucher_key.h"

namespace tavo {

/// From the menu.
void gl_upd2(App& app);

/// A voucher, and the stored values of the line on which the cursor is to stand.
struct DirectEdit {
    VoucherKey key;
    std::string acc_no;
    std::string tr_desc;
    std::string docno;
    Money debit;
    Money credit;
};

/// Modal, on one voucher. True when it was saved or deleted.
bool gl_upd2(App& app, const DirectEdit& voucher);

} // namespace tavo
