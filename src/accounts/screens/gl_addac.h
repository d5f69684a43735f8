// Creates, on the spot, an account that a voucher or a template names.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// True when the account has been written.
bool gl_addac(App& app, std::string_view acc_no);

} // namespace tavo
