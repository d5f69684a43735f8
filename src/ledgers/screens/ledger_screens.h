// The criteria screens of the ledgers and listings. Each opens modeless.
#pragma once

#include "dorvanix/app.h"

namespace tavo {

void gl_ledgr(App& app);
void gl_month(App& app);
void gl_jourl(App& app);
void gl_doc(App& app);

void gl_bank_rec(App& app);
void gl_ar_stat(App& app);
void gl_ap_stat(App& app);

} // namespace tavo
