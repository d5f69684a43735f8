// The journal counters, from which voucher numbers are reserved.
#pragma once

#include "accounts/rules/entry_refusal.h"
#include "gl_lib/books.h"
#include "gl_lib/voucher_key.h"

namespace tavo {

/// The stock system's codes, which no operator may enter a voucher or a template under.
bool is_reserved_code(std::string_view j_code);
/// Refuses a code that is reserved or does not exist.
Refused check_journal_code(Books& books, std::string_view j_code);

/// Raises the code's counter and returns it. Nothing when the counter can go no higher.
std::optional<std::int64_t> reserve_number(Books& books, std::string_view j_code);
/// To the key's number, if that is higher.
void raise_counter(Transaction& write, Books& books, const VoucherKey& key);
/// A header without a date holds a new voucher's number for as long as its row is locked. Unlocked, and
/// without lines, it is what a copy that died left behind, and its number is free again.
bool is_abandoned(Books& books, const Record& header);
/// Back to the highest number in use, unless somebody else uses Tran and may have been promised a higher
/// one. The caller holds no header lock. Never throws: at worst, a number stays unused. The counters of
/// the stock system's codes are its own, and are left alone.
void reset_counter(Books& books, std::string_view j_code);

} // namespace tavo
