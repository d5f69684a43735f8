// A ledger's first user.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/company_settings.h"
#include "gl_lib/passwords.h"

namespace tavo {

/// Creates the supervisor with every menu right and moves the ledger into `year` (`company` follows), all in
/// one: a crash leaves neither the one without the other. False, and nothing written, when somebody has come
/// first.
bool create_first_supervisor(Books& books, RootTables& root, std::string_view user_id,
                             std::string_view password, PasswordAddends addends, CompanySettings& company,
                             int year);

} // namespace tavo
