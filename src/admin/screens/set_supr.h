// Setting up a ledger's first user as its supervisor.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// With what was typed in the login. True when the supervisor has been created.
bool set_supr(App& app, const std::string& user_id, const std::string& password);

} // namespace tavo
