// A ledger's first user.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/passwords.h"

namespace tavo {

/// Creates the supervisor with every menu right. False, and nothing written, when somebody has come first.
bool create_first_supervisor(Books& books, RootTables& root, std::string_view user_id,
                             std::string_view password, PasswordAddends addends);

} // namespace tavo
