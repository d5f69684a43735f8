// Field widening: the dialog that asks for the new widths.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// Nothing after Cancel. It stores nothing: the widths change only together with the tables.
std::optional<Widths> gl_chgst(App& app);

} // namespace tavo
