// Small helpers of several subsystems.
#pragma once

#include "platform/os/error.h"
#include "platform/text/date.h"

namespace tavo {

/// A new name for a work file or folder: "_" and seven letters or digits.
std::string DOS83NAME();

/// Whether the folder holds a file, or else one can be created in it.
bool chk_path(const Path& folder);

/// "Jan" to "Dec" in every language; empty for an empty date.
QString SMonth(Date date);

} // namespace tavo
