// The viewer of a sample chart of accounts.
#include "admin/rules/sample_charts.h"
#include "admin/screens/company_screens.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/report_output.h"

namespace tavo {
namespace {

// Shows the accounts of one sample chart in a grid and prints them. The grid and the report share
// one set of rows, so the preview holds the same accounts as the screen.
class frmSample : public baseform {
public:
    frmSample(App& app, const std::string& chart, std::shared_ptr<const SampleAccounts> accounts)
        : baseform(app, "frmSample", QString::fromStdString(chart)), c_cursor(std::move(accounts)) {
        on_key(Qt::Key_Home, [this] { grdSample.set_current_row(0); });
        // Needs at least one row, since the size less one would otherwise name no row. gl_vsam
        // sees to that by not opening the form for an empty chart.
        on_key(Qt::Key_End, [this] { grdSample.set_current_row(c_cursor->size() - 1); });
        // Hands the button's own handler to the key, so F7 and a click do the same. The button is
        // a member and is already built when this body runs.
        on_key(Qt::Key_F7, cmdPrint.on_click);
        close_on_escape();
        design_size(780, 520);
        body(Down{grdSample, Buttons{cmdPrint, cmdExit}});
        grdSample.show_rows(c_cursor);
    }

private:
    void print_preview() { preview_report(app, sample_chart_report(c_cursor, catalogue, app.language)); }

    std::shared_ptr<const SampleAccounts> c_cursor;
    grdviewer grdSample{
        this,
        "grdSample",
        {{"acc_no", catalogue.chr_acc_no, 110},
         {.field = "acc_name", .heading = catalogue.chr_acc_name, .width = 260, .stretches = true},
         {"acc_type", catalogue.chr_acc_type, 120},
         {"actype_des", catalogue.chr_actype_des, 210}}};
    cbutton cmdPrint{this, "cmdPrint", catalogue.cmd_print, "print", [this] { print_preview(); }};
    cmdclose cmdExit{this, "cmdExit", catalogue.cmd_exit};
};

} // namespace

// Loads the accounts before any form exists, so a chart without accounts ends in a message alone.
void gl_vsam(App& app, const std::string& chart) {
    const auto accounts = std::make_shared<SampleAccounts>(
        sample_accounts(app.program.sys_chtacc, chart, app.root, app.locale()));
    if (accounts->empty())
        poperror(app, app.catalogue.msg_none_record);
    else
        run_modal<frmSample>(app, chart, accounts);
}

} // namespace tavo
