/*
 * Lays out a criteria screen and, on OK, settles the destination before any report is built, so an
 * abort costs no work.
 */
#include "dorvanix/forms/report_screen.h"

#include "dorvanix/dialogs/frm_progress.h"

namespace tavo {

ReportScreen::ReportScreen(App& app, const char* window_name, const Caption& caption)
    : baseform(app, window_name, caption) {
    close_on_escape();
}

void ReportScreen::criteria(std::initializer_list<Item> frames) {
    body(Down{Across{Picture{"report"}, Down{frames}}, Buttons{cmdOK, cmdClose}});
}

void ReportScreen::produce(const Caption& progress_text, const Builder& build, WithoutRows empty) {
    const std::optional<Destination> destination = ask_destination(app);
    if (!destination)
        return;
    // The temporary progress window lasts until the end of this statement, so it is destroyed
    // before the report or the message appears.
    std::optional<Report> report = build(frmProgress{app, progress_text}.progress());
    if (report && (!report->rows->empty() || empty == WithoutRows::put_out))
        send_report(app, *destination, std::move(*report));
    else
        poperror(app, catalogue.msg_none_record);
}

} // namespace tavo
