// Company parameters: the open company's settings and those of the program, on six pages.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// Modal. Its Save closes every open screen.
void gl_comem(App& app);

} // namespace tavo
