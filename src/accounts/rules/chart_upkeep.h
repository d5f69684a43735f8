// Finding, adding, changing, deleting and renumbering accounts. Each write makes its tests inside its
// transaction, so what another operator did while the screen was open counts.
#pragma once

#include "gl_lib/chart.h"
#include "platform/store/as_read.h"

namespace tavo {

/// `changed`: another operator has changed or deleted the account since this one was shown it.
enum class AccountRefusal { no_number, duplicate, no_name, no_type, in_use, gone, changed };
/// Empty when it has been written.
using AccountRefused = std::optional<AccountRefusal>;

std::optional<Account> find_account(Books& books, std::string_view acc_no);

/// An account as a screen shows it, with its row as read for the save or delete that follows.
struct ShownAccount {
    Account account;
    AsRead row;
};
std::optional<ShownAccount> read_account(Books& books, std::string_view acc_no);

/// Always into a new row.
AccountRefused append_account(Books& books, const Account& account);

// These two write into the last row that is marked deleted, if there is one.
AccountRefused save_new_account(Books& books, const Account& account);
AccountRefused save_changed_account(Books& books, const Account& account, const AsRead& shown);

/// Whether a voucher line names it.
bool is_account_used(Books& books, std::string_view acc_no);
AccountRefused delete_account(Books& books, std::string_view acc_no, const AsRead& shown);

/// In the chart and in every voucher. Templates keep the old number, which their next save refuses while
/// the chart lacks it. `shown` is the row as the screen showed it. It follows the row to its new number
/// when the row was as shown; when another operator had changed it, it is left unlike any reading, so that
/// the screen's next save is refused rather than write over a change that the screen never showed.
AccountRefused renumber_account(Books& books, std::string_view acc_no, std::string_view new_acc_no,
                                AsRead& shown);

/// Fills an empty chart of accounts from that of the folder of sample tables.
void take_sample_chart(Books& books, const Path& sample_folder);

} // namespace tavo
