// The voucher printer set-up.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// True when the operator has stored the settings with OK.
bool set_ptr(App& app);

} // namespace tavo
