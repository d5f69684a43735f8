// The feature switches, read once at start from the table "tavo" in the program folder.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/passwords.h"

namespace tavo {

struct Switches {
    bool vtemplate_menu = false;
    bool vinput_vtemplate_button = false;
    /// From the optional rows PASSWORD_ADDEND_1 and PASSWORD_ADDEND_2: type "N", 0 to 100.
    PasswordAddends password_addends;
};

/// Creates the table, with both switches off, when it is missing.
Switches read_switches(RootTables& root);

} // namespace tavo
