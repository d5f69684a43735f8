// Prints a batch of vouchers.
#include "accounts/rules/voucher_reports.h"
#include "accounts/screens/account_screens.h"
#include "accounts/screens/batch_selector.h"
#include "accounts/screens/voucher_printing.h"
#include "dorvanix/dialogs/frm_progress.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Printing Voucher", "列印傳票", "打印凭证"};
constexpr Text report_option{"Report Option", "報表選項", "报表选项"};
} // namespace text

// The selector defines the batch, batch_report builds the report from it and
// print_on_voucher_printer sends it out. The printer name and page size are for display only and
// can not be edited here.
class frmGlPrn : public baseform {
public:
    explicit frmGlPrn(App& app) : baseform(app, "frmGlPrn", text::caption) {
        close_on_escape();
        show_printer();
        body(Down{
            Across{Picture{"printer"}, Down{Frame{text::report_option, selector_.rows()},
                                            Frame{Caption{}, Fields{{lblPrinterName, disPrinterName},
                                                                    {lblPageSize, disPageSize}}}}},
            Buttons{cmdOK, cmdClose},
        });
    }

private:
    // Copies the settings into the boxes. They do not follow later changes by themselves, so this
    // runs both on opening and before each print.
    void show_printer() {
        disPrinterName.show_text(app.program.sys_printername);
        disPageSize.show_text(app.program.sys_pagesize);
    }

    void print() {
        // Voucher entry may have changed the settings while this screen was open.
        show_printer();
        // The progress window is a temporary that lasts until the end of this statement, so it has
        // closed before printing starts or the error appears.
        std::optional<Report> report = batch_report(app.books(), selector_.batch(), app.company, locale(),
                                                    frmProgress{app, text::caption}.progress());
        // No report means that the batch holds nothing to print, and the operator is told so.
        // Otherwise the report is moved to the printing function and must not be used here
        // afterwards.
        if (report)
            print_on_voucher_printer(app, std::move(*report));
        else
            poperror(app, catalogue.msg_none_record);
    }

    BatchSelector selector_{this, "opgReportType"};
    clabel lblPrinterName{this, "lblPrinterName",
                          Text{"Print voucher to printer:", "列印傳票的印表機:", "打印凭证的打印机:"}};
    disnamefld disPrinterName{this, "disPrinterName", 36};
    clabel lblPageSize{this, "lblPageSize", Text{"Page size:", "紙張大小:", "纸张大小:"}};
    disnamefld disPageSize{this, "disPageSize", 10};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { print(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void gl_prn(App& app) {
    // Without a voucher printer the screen does not open at all, so the form can count on the
    // settings it shows.
    if (ensure_voucher_printer(app))
        open_screen<frmGlPrn>(app);
}

} // namespace tavo
