/*
 * Turns progress reports into a small window while limiting how often it is painted. Reports
 * through progress_ go to progress_bar(), which hides the window at 100 and otherwise hands on to
 * showthre(). One timer, started at construction and again after each repaint, serves both as the
 * delay before the window first appears and as the gap between repaints.
 */
#include "dorvanix/dialogs/frm_progress.h"

namespace tavo {
namespace {

constexpr int repaint_milliseconds = 100;

} // namespace

frmProgress::frmProgress(App& app, const Caption& title)
    : frm_no_frame(app, "frmProgress", 1), title_(say(title)),
      progress_([this](int percent, const QString& step) {
          // While the window is hidden, reports are dropped until 100 milliseconds have passed on
          // the timer. Work that ends within that time never opens it.
          if (isVisible() || since_repaint_.hasExpired(repaint_milliseconds))
              progress_bar(percent, step.isEmpty() ? title_ : step);
      }) {
    // It never takes the focus from the screen that is at work.
    setParent(app.desktop.top_window(), Qt::ToolTip);
    oThre.setObjectName("oThre");
    oThre.setTextVisible(false);
    oThre.setFixedSize(380, 14);
    labThre.setFixedWidth(380);
    body(Across{Picture{"runner", {40, 40}}, Down{labThre, oThre}});
    since_repaint_.start();
}

void frmProgress::showthre(int percent, const QString& title) {
    // A new title is shown at once; only a change of percentage waits. With the same title, a
    // report 40 milliseconds after the last repaint is skipped.
    if (isVisible() && !since_repaint_.hasExpired(repaint_milliseconds) && title == labThre.text())
        return;
    labThre.setText(title);
    oThre.setValue(percent);
    if (!isVisible()) {
        // The size must be settled before the move, since the centring uses rect().
        adjustSize();
        move(app.desktop.work_area().center() - rect().center());
        show();
    }
    Desktop::repaint_now();
    since_repaint_.start();
}

void frmProgress::progress_bar(int percent, const QString& title) {
    if (percent >= 100)
        hide();
    else if (percent >= 1)
        showthre(percent, title);
}

} // namespace tavo
