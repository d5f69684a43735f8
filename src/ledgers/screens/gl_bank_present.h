// Ticks off the lines of a bank account that the bank has presented.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// Modal. `balance`, positive for a debit, is only shown.
void gl_bank_present(App& app, std::string_view acc_no, std::string_view acc_name, Money balance,
                     Period period);

} // namespace tavo
