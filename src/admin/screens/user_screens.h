// The screens of users, their rights and their passwords. All are modal.
#pragma once

#include "admin/rules/users.h"
#include "dorvanix/app.h"

namespace tavo {

/// The list of users, for a supervisor only.
void user_set(App& app);
/// Adds a user with the rights of another.
void copy_usr(App& app);
/// Edits one user's menu rights.
void set_righ(App& app, const std::string& user_id, const std::string& user_name);
/// Changes the password of whoever is logged in.
void pass_upd(App& app);

/// Tells the operator why a change to that user was not made; says nothing of one that was.
void tell_refusal(App& app, UserChange outcome, std::string_view user_id = {});

} // namespace tavo
