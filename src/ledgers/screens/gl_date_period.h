// Asks for a range of dates.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// An empty date starts as that of the accounting period. Nothing when the operator closes the dialog.
std::optional<Period> gl_date_period(App& app, Period period);

} // namespace tavo
