// The frame of every criteria screen: its boxes, OK and Close, and the way from OK to the output.
#pragma once

#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/look_ups.h"
#include "dorvanix/report_output.h"
#include "gl_lib/captioned.h"

namespace tavo {

/// The two boxes of a date range and their calendar buttons. They start with the accounting period.
struct DateRange {
    explicit DateRange(baseform* form)
        : txtStartDate(form, "txtStartDate", form->app.company.period().start),
          txtEndDate(form, "txtEndDate", form->app.company.period().end) {}

    Period period() const { return {txtStartDate.value(), txtEndDate.value()}; }
    Item start() { return Across{txtStartDate, cmdLookStDate}; }
    Item end() { return Across{txtEndDate, cmdLookEdDate}; }
    void set_enabled(bool enabled) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{&txtStartDate, &cmdLookStDate, &txtEndDate, &cmdLookEdDate})
            control->setEnabled(enabled);
    }

    txtdate txtStartDate;
    txtdate txtEndDate;
    cmdlookupdate cmdLookStDate{&txtStartDate.form(), "cmdLookStDate", txtStartDate};
    cmdlookupdate cmdLookEdDate{&txtEndDate.form(), "cmdLookEdDate", txtEndDate};
};

class ReportScreen : public baseform {
protected:
    static constexpr Text report_range{"Report Range", "報表範圍", "报表范围"};

    /// Esc closes the screen.
    ReportScreen(App& app, const char* window_name, const Caption& caption);

    /// Lays out the screen's frames beside the picture and above the buttons.
    void criteria(std::initializer_list<Item> frames);

    /// OK: the screen's checks, then `produce`.
    virtual void run() = 0;

    ReportSource source(const Progress& progress) const {
        return {app.books(), app.program.sys_title, locale(), progress};
    }

    /// Gives nothing, or a report without rows, when there is no record to report.
    using Builder = std::function<std::optional<Report>(const Progress&)>;
    /// For a report that is put out even when its options have dropped every row.
    enum class WithoutRows { no_record, put_out };
    /// Asks for the destination, builds the report under the progress window and sends it there.
    void produce(const Caption& progress_text, const Builder& build,
                 WithoutRows empty = WithoutRows::no_record);

    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { run(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace tavo
