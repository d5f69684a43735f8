// The company list.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

struct ChosenCompany {
    Path folder;
    RowNumber register_row;
};

/// Nothing when the operator leaves the program.
std::optional<ChosenCompany> sele_com(App& app);

} // namespace tavo
