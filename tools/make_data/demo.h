// Makes the demonstration company from data/demo/.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

/// The default user gets the right to every code in `menu`.
void make_demo(Books& books, const Path& source, MenuSet& menu);

} // namespace tavo
