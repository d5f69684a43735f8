// The linked PDF set: the screen that writes it.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_fullset_pdf(App& app);

} // namespace tavo
