// The welcome screen, where the operator chooses the language.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_welcome(App& app);

} // namespace tavo
