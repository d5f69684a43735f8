// The about box and the help file.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_about(App& app);

/// Opens the help file in the system's viewer; does nothing when it is missing.
void ViewHelp(App& app);

} // namespace tavo
