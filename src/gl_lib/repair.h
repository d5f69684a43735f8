// Brings voucher headers and journal counters back into step with the lines. Run the three in this order,
// with the company in exclusive use.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

struct RepairReport {
    Locale locale;
    /// Titled with the voucher in hand.
    Progress progress;
    /// For the wait window.
    std::function<void(const QString&)> notice = [](const QString&) {};
};

/// Removes the headers that have no lines.
void chk_tran_gl(Transaction& write, Books& books, const RepairReport& report = {});
/// Gives every voucher that has lines a dated header; those it adds or dates belong to `user_id`.
void chk_gl_tran(Transaction& write, Books& books, std::string_view user_id, const RepairReport& report = {});
/// Sets each journal counter to the highest voucher number of its code.
void reset_all_counter(Transaction& write, Books& books);

} // namespace tavo
