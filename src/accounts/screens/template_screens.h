// The screens of the voucher templates.
#pragma once

#include "accounts/rules/voucher_templates.h"
#include "dorvanix/app.h"

namespace tavo {

/// Keeps the templates.
void gl_vhsam(App& app);
/// Offers the templates whose journal code begins like this one. The chosen template's code, or empty.
std::string gl_vhtran(App& app, std::string_view j_code);
/// Asks for the code and the name of a new template, which the current user owns.
std::optional<TemplateHeader> gl_saveas_vhsam(App& app);

} // namespace tavo
