// The handler of every error that no step deals with itself.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// True when the failed step is to be tried again; false when the run must end. In that case the operator
/// has been told, and a diagnostic file written, unless they gave up on a missing table themselves. A
/// table missing from the program's or the open company's folder is asked for each time, for as long as
/// the operator picks files; one missing from any other folder ends the run.
bool ErrLog(App& app, const std::exception& failure, bool is_retry);

} // namespace tavo
