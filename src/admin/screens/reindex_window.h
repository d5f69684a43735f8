// The progress window of a re-index, be it the menu's or a restore's.
#pragma once

#include "admin/rules/reindex.h"
#include "dorvanix/dialogs/frm_progress.h"

namespace tavo {

class ReindexWindow : public frmProgress {
public:
    explicit ReindexWindow(App& app) : frmProgress(app) {}

    ReindexReport report() {
        return {.indexing = Progress{[this](int percent, const QString& file) { showthre(percent, file); }},
                .repair = {locale(), progress(), [this](const QString& text) { app.desktop.notice(text); }}};
    }
};

} // namespace tavo
