// Finding, adding, changing, deleting and renumbering accounts. Each write makes its tests inside its
// transaction, so what another operator did while the screen was open counts.
#pragma once

#include "gl_lib/chart.h"

namespace tavo {

enum class AccountRefusal { no_number, duplicate, no_name, no_type, in_use, gone };
/// Empty when it has been written.
using AccountRefused = std::optional<AccountRefusal>;

std::optional<Account> find_account(Books& books, std::string_view acc_no);

/// Always into a new row.
AccountRefused append_account(Books& books, const Account& account);

// These two write into the last row that is marked deleted, if there is one.
AccountRefused save_new_account(Books& books, const Account& account);
AccountRefused save_changed_account(Books& books, const Account& account);

/// Whether a voucher line names it.
bool is_account_used(Books& books, std::string_view acc_no);
AccountRefused delete_account(Books& books, std::string_view acc_no);

/// In the chart and in every voucher. Templates keep the old number, which their next save refuses while
/// the chart lacks it.
AccountRefused renumber_account(Books& books, std::string_view acc_no, std::string_view new_acc_no);

/// Fills an empty chart of accounts from that of the folder of sample tables.
void take_sample_chart(Books& books, const Path& sample_folder);

} // namespace tavo
