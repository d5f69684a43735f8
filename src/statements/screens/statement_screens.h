// The criteria screens of the financial statements. Each opens modeless.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_ptb1(App& app);
void gl_blsht(App& app);
void gl_blsht2(App& app);
void gl_pflos(App& app);
void gl_pflos_12col(App& app);
void gl_equ_stat(App& app);

} // namespace tavo
