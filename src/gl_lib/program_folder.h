// Makes a program folder from the installed data, or brings one up to date.
#pragma once

#include "platform/os/error.h"
#include "platform/text/date.h"

namespace tavo {

/// The supervisor of the demonstration company, whom the login's caption names.
constexpr std::string_view default_user_id = "SU";
constexpr std::string_view default_password = "123";

/// What belongs to the program (layouts, help, icon, code tables, account types, menu prompts) is
/// refreshed; a table that another copy has open waits for a later call. Everything else is only supplied
/// where it is missing. A new DEMO is dated so that its second year is that of `today`.
void prepare_program_folder(const Path& source, const Path& target, Date today);

} // namespace tavo
