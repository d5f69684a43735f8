// Runs one of the toolkit's own dialogs (file, print, page set-up) as if it were one of ours.
#pragma once

#include "dorvanix/app.h"
#include "dorvanix/look.h"

#include <QDialog>

namespace tavo {

/// True when the operator accepts it. Without `design_size` it takes the size that it needs.
inline bool run_toolkit_dialog(App& app, QDialog& dialog, QSize design_size = {}) {
    const double scale = std::max(1.0, app.gnwidthratio);
    dialog.setFont(screen_font(app.program.sys_fonts, scale));
    if (design_size.isValid())
        dialog.resize(design_size * scale);
    // Where no window manager runs, nobody else gives it the keyboard.
    QTimer::singleShot(0, &dialog, &QWidget::activateWindow);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    app.desktop.activate_top_window();
    return accepted;
}

} // namespace tavo
