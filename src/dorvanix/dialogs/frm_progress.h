// The progress window, which shows while it lives and has something to show.
#pragma once

#include "dorvanix/controls/labels.h"
#include "platform/os/progress.h"

#include <QElapsedTimer>
#include <QProgressBar>

namespace tavo {

class frmProgress : public frm_no_frame {
public:
    /// `title` stands wherever a step brings none of its own.
    explicit frmProgress(App& app, const Caption& title = {});

    /// Shows the window at once. It repaints some ten times a second, however often it is told.
    void showthre(int percent, const QString& title = {});
    /// The same, but nothing shows below 1 per cent and the window goes at 100.
    void progress_bar(int percent, const QString& title);

    /// To be handed to a rule. Work that is over in a blink shows no window.
    const Progress& progress() const { return progress_; }

private:
    QString title_;
    QElapsedTimer since_repaint_;
    Progress progress_;
    clabel labThre{this, "labThre"};
    QProgressBar oThre{this};
};

} // namespace tavo
