// Who may enter a company, and what the first login into a ledger does.
#pragma once

#include "gl_lib/globals.h"

namespace tavo {

bool has_users(Books& books);

/// Without trailing blanks; empty when the user has none. Nothing when there is no such user.
std::optional<std::string> password_of(Books& books, std::string_view user_id, PasswordAddends addends);

/// Nothing for a wrong password and for an unknown id alike. A user without a password may type anything.
std::optional<CurrentUser> check_login(Books& books, std::string_view user_id, std::string_view password,
                                       PasswordAddends addends);

/// Moves the vouchers' dates and the company's own by whole years, so that its period starts in `year`, and
/// gives back the settings as moved. The settings file decides how far, so a second move moves nothing.
CompanySettings move_ledger_to_year(Transaction& write, Books& books, CompanySettings company, int year);

} // namespace tavo
