// A voucher as it is stored: its lines in Gl and its header in Tran.
#pragma once

#include "accounts/rules/entry_lines.h"
#include "gl_lib/voucher_key.h"

namespace tavo {

struct Voucher {
    VoucherKey key;
    Date date;
    EntryLines lines;
};

std::optional<Record> find_header(Books& books, const VoucherKey& key);
/// With its lines in the order of their numbers, and the date of the first. No lines when there are none.
Voucher read_voucher(Books& books, const VoucherKey& key);

/// Unposted and numbered from 1. A line that still has the account and the amounts of the row that it
/// was loaded from keeps that row's presented mark.
void append_lines(Transaction& write, Books& books, const VoucherKey& key, Date date,
                  const EntryLines& lines);
void remove_lines(Transaction& write, Books& books, const VoucherKey& key);
/// Unposted, and owned by that user.
void put_header(Transaction& write, Books& books, const VoucherKey& key, Date date, std::string_view user_id);
void remove_header(Transaction& write, Books& books, const VoucherKey& key);

} // namespace tavo
