// The rows of the look-up lists of voucher and template entry. The first column of each is its key.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/voucher_key.h"
#include "platform/store/result_set.h"

namespace tavo {

/// Code, name and counter, without the reserved codes.
ResultSet journal_code_list(Books& books, const Locale& locale);
/// Number, in six places, and date of the code's vouchers, the highest first.
ResultSet voucher_number_list(Books& books, const Locale& locale, std::string_view j_code);
/// Stored key, shown key, date, owner and post code of every voucher.
ResultSet voucher_list(Books& books, const Locale& locale);
/// Number, due date, debits, credits, balance and its side of each of the account's control documents.
ResultSet document_balance_list(Books& books, const Locale& locale, std::string_view acc_no);
/// Code, name, journal code and owner of the templates whose journal code begins with `prefix`.
ResultSet template_list(Books& books, const Locale& locale, std::string_view prefix = {});
/// Account, name, particular with the document number, debit and credit of the lines whose account exists.
ResultSet template_line_list(Books& books, const Locale& locale, std::string_view v_code);

/// The code at its full width and the number in six places.
std::string stored_key(const VoucherKey& key, int code_width);
VoucherKey parse_stored_key(std::string_view key);

} // namespace tavo
