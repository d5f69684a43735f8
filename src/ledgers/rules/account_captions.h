// The window captions of the views of one account.
#pragma once

#include "platform/text/locale.h"
#include "platform/text/money.h"

namespace tavo {

struct NamedAccount {
    std::string acc_no;
    std::string acc_name;
};

/// "A/C No.: 1010 [Bank] ", followed by the balance unless that is zero.
QString account_caption(const NamedAccount& account, const Locale& locale, Money balance = {});
/// "Debit Balance: " and the amount, also for zero, or "Credit Balance: ( 12.00 )".
QString balance_caption(Money balance, const Locale& locale);
/// Right-aligned in 18 places, or "( 12.00 )" when it is negative.
QString caption_amount(Money amount);

} // namespace tavo
