// The listing of the chart of accounts: criteria dialog.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_acprn(App& app);

} // namespace tavo
