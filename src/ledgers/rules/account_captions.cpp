/*
 * Composes caption text for one account, with account_caption adding the balance through
 * balance_caption, which in turn formats it with caption_amount.
 */
#include "ledgers/rules/account_captions.h"

#include "gl_lib/text_range.h"

namespace tavo {

QString account_caption(const NamedAccount& account, const Locale& locale, Money balance) {
    return locale(account_range_label) + locale.decode(trim(account.acc_no)) + " [" +
           locale.decode(trim(account.acc_name)) + "] " +
           (balance.is_zero() ? QString{} : balance_caption(balance, locale));
}

QString caption_amount(Money amount) {
    constexpr int width = 18;
    // The brackets replace the minus sign, so the amount is negated first; this form is not padded
    // to the width.
    return amount.is_negative() ? "( " + grouped_text(-amount) + " )"
                                : grouped_text(amount).rightJustified(width);
}

QString balance_caption(Money balance, const Locale& locale) {
    constexpr Text debit{"Debit Balance: ", "借方結餘: ", "借方结余: "};
    constexpr Text credit{"Credit Balance: ", "貸方結餘: ", "贷方结余: "};
    return locale(balance.is_negative() ? credit : debit) + caption_amount(balance);
}

} // namespace tavo
