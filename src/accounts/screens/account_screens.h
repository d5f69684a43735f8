// The screens of the Transactions menu that keep the chart and the codes, or work on batches of vouchers.
#pragma once

#include "accounts/rules/code_tables.h"
#include "dorvanix/app.h"

namespace tavo {

void gl_post(App& app);
void gl_prn(App& app);
void gl_acupd(App& app);
/// The window takes the name of the table.
void brow3lst(App& app, const CodeTable& codes);

// For Add (with an empty code) and Edit of a look-up list. Both are modal, as the list is.

void gl_acupd_from_list(App& app, std::string_view acc_no);
/// True when the code has been saved.
bool gl_updjc(App& app, std::string_view j_code);

} // namespace tavo
