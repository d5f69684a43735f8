/*
 * Lets the user choose the voucher printer and page size in a modal window, and writes the choice
 * to the program settings on OK.
 */
#include "accounts/screens/set_ptr.h"

#include "dorvanix/controls/voucher_printer_controls.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Setup printer and page size to print voucher", "設定列印傳票的印表機及紙張大小",
                       "设定打印凭证的打印机及纸张大小"};
} // namespace text

class frmSetPrinter : public baseform {
public:
    explicit frmSetPrinter(App& app) : baseform(app, "frmSetPrinter", text::caption) {
        close_on_escape();
        body(Down{Across{Picture{"printer"}, Frame{Caption{}, controls_.fields()}},
                  Buttons{cmdOK, cmdCancel}});
        if (!controls_.has_printers())
            popmess(app, catalogue.msg_notinstallprinter);
    }

    // Becomes true only after the settings have been written; Cancel leaves it false.
    bool uretval = false;

private:
    void store() {
        // Works on a copy, so that a failed write leaves app.program as it was and the window open
        // for another try.
        ProgramSettings settings = app.program;
        controls_.store_into(settings);
        if (!try_writing(app, [&] { save_program_settings(app.root, settings); }))
            return;
        app.program = settings;
        uretval = true;
        release();
    }

    // Members are built before the constructor's body runs, so it can already lay out these fields
    // and buttons.
    VoucherPrinterControls controls_{this};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { store(); }};
    cbutton cmdCancel{this, "cmdCancel", catalogue.cmd_cancel, "_cancel", [this] { release(); }};
};

} // namespace

bool set_ptr(App& app) {
    return run_modal<frmSetPrinter>(app);
}

} // namespace tavo
