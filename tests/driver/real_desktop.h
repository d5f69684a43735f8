// The real executable on a real X server with a window manager, driven through xdotool.
#pragma once

#include "support/support.h"

#include <QProcess>

namespace tavo {

/// Xvfb and a window manager of the test's own.
class RealDesktop {
public:
    RealDesktop();
    ~RealDesktop();

    /// Starts tavo in that program folder.
    std::unique_ptr<QProcess> start_tavo(const Path& program_folder) const;

    /// Waits until the window that has the keyboard has `title` in its title. Throws when none does in time.
    const RealDesktop& wait_for(const QString& title) const;
    /// "\n" is Enter and "\t" Tab.
    const RealDesktop& type(const QString& text) const;
    /// By their X names, with no time between them: "alt+x Return".
    const RealDesktop& press(const QString& keys) const;

    /// What a program on this display printed.
    QString run(const QString& program, const QStringList& arguments) const;

private:
    void start(QProcess& process, const QString& program, const QStringList& arguments) const;

    ScratchFolder home_;
    QString display_;
    QProcess server_;
    QProcess window_manager_;
};

} // namespace tavo
