// The criteria screens of the financial statements. Each opens modeless.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_ptb1(App& app);

} // namespace tavo
