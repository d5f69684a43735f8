// The run of the program: start-up, the main loop over the companies, and the way out.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

/// Returns when the operator leaves the company list. `end_run` is called with the exit code when the
/// process must end on the spot: after a shutdown request, or an error that cannot be mended.
void run_program(App& app, const std::function<void(int code)>& end_run);

} // namespace tavo
