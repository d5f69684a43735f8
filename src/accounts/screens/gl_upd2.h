// Voucher entry.
#pragma once

#include "dorvanix/app.h"
#include "gl_lib/listed_line.h"

namespace tavo {

/// From the menu.
void gl_upd2(App& app);

/// Modal, on the line's voucher, with the cursor on that line. True when it was saved or deleted.
bool gl_upd2(App& app, const ListedLine& line);

} // namespace tavo
