// The real executable on a real X server with a window manager, driven through xdotool.
#pragma once

#include "support/support.h"

#include <QImage>
#include <QProcess>

namespace tavo {

/// Xvfb and a window manager of the test's own.
class RealDesktop {
public:
    RealDesktop();
    ~RealDesktop();

    /// Starts tavo in that program folder.
    std::unique_ptr<QProcess> start_tavo(const Path& program_folder) const;
    /// Starts a program on this display, and leaves it running.
    std::unique_ptr<QProcess> launch(const QString& program, const QStringList& arguments) const;

    /// Waits until the window that has the keyboard has `title` in its title. Throws when none does in time.
    const RealDesktop& wait_for(const QString& title) const;
    /// The same, for a title that is also a part of other titles.
    const RealDesktop& wait_for_exactly(const QString& title) const;
    /// Throws when it does not happen in time, and leaves a picture of the display in the build folder.
    const RealDesktop& wait_until(const QString& what, const std::function<bool()>& happened) const;
    /// "\n" is Enter and "\t" Tab.
    const RealDesktop& type(const QString& text) const;
    /// By their X names, with no time between them: "alt+x Return".
    const RealDesktop& press(const QString& keys) const;
    /// With the pointer, as a hand does: it moves there and clicks.
    const RealDesktop& click(QPoint at) const;
    /// The middle of the box in hand, found by the colour of what is selected in it, as Tab leaves it. Waits
    /// until one box shows a selection, and one that does not cover `left`, the box that was in hand before.
    QPoint box_in_hand(QPoint left = {-1, -1}) const;
    /// Waits until no box shows a selection: the screen that had one in hand has closed.
    const RealDesktop& no_box_in_hand() const;
    /// Whether a window of this program with that title shows.
    bool shows(const QString& title) const;
    /// Presses them and waits until another window has the keyboard, whatever its title.
    const RealDesktop& leave_window_by(const QString& keys) const;
    /// What Ctrl+C copies: the selection of the box in hand, or the text of a message box. As keys are taken
    /// in order, all earlier ones have had their effect when this returns.
    QString copy() const;

    /// What a program on this display printed.
    QString run(const QString& program, const QStringList& arguments) const;

private:
    QString focused_title() const;
    /// Of the whole display, as it is now.
    QImage picture() const;
    void start(QProcess& process, const QString& program, const QStringList& arguments) const;

    ScratchFolder home_;
    QString display_;
    QProcess server_;
    QProcess window_manager_;
};

} // namespace tavo
