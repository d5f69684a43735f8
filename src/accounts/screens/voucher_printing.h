// The way of vouchers to the voucher printer.
#pragma once

#include "accounts/rules/voucher_rows.h"
#include "dorvanix/app.h"

namespace tavo {

/// Has the operator choose a voucher printer if none is named. False when that is cancelled.
bool ensure_voucher_printer(App& app);

/// On the voucher printer and its paper, after a preview if that is switched on.
void print_on_voucher_printer(App& app, Report report);

/// One voucher, saved or not. The printer settings may have changed afterwards.
void print_voucher(App& app, const Voucher& voucher);

} // namespace tavo
