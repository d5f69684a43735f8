// Creates, on the spot, the journal code typed in voucher entry.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// True when the code has been written, with its counter at 0.
bool gl_addjc(App& app, std::string_view j_code);

} // namespace tavo
