// The one road of every report: to the printer, to the preview, or to a file.
#pragma once

#include "dorvanix/dialogs/frm_output.h"

namespace tavo {

struct Destination {
    Output output = Output::screen;
    Path file;
    std::string format;
};

/// Asks frmOutPut, and for a file frmExport. Nothing when the operator aborts.
std::optional<Destination> ask_destination(App& app);

/// Besides the report's own values, its layout can read the catalogue's texts and `sys_title`.
void send_report(App& app, const Destination& destination, Report report);

/// Previews at once.
inline void preview_report(App& app, Report report) {
    send_report(app, {}, std::move(report));
}

/// On the given paper: previews, or else prints straight to the current printer.
void print_rep(App& app, Report report, PageSetup setup, bool preview);

void print_after_prompt(App& app, const Pages& pages);
/// The page-setup dialog of the current printer.
void page_setup_dialog(App& app);

} // namespace tavo
