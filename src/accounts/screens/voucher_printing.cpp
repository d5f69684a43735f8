/*
 * Sends vouchers to the printer named in the program settings. print_voucher first has
 * ensure_voucher_printer ask for a printer through set_ptr if none is named, then builds the
 * report and passes it to print_on_voucher_printer, which switches the current printer for the
 * length of its call only.
 */
#include "accounts/screens/voucher_printing.h"

#include "accounts/rules/voucher_reports.h"
#include "accounts/screens/set_ptr.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/report_output.h"

#include <QScopeGuard>

namespace tavo {
namespace {

namespace text {
constexpr Text no_printer_chosen{"You have not select the printer and page size, check it please !",
                                 "您尚未選擇印表機及紙張大小，請先設定！",
                                 "您尚未选择打印机及纸张大小，请先设定！"};
constexpr Text printer_not_ready{"Printer is not ready!", "印表機尚未就緒！", "打印机尚未就绪！"};
} // namespace text

bool names_a_printer(const ProgramSettings& settings) {
    return !settings.sys_printername.trimmed().isEmpty();
}

} // namespace

bool ensure_voucher_printer(App& app) {
    if (names_a_printer(app.program))
        return true;
    popmess(app, text::no_printer_chosen);
    return set_ptr(app);
}

void print_on_voucher_printer(App& app, Report report) {
    // Holds a copy of the printers taken before make_current, so that each way out, an exception
    // included, brings the former choice back.
    const auto back_to_usual_printer = qScopeGuard([&app, before = app.printers] { app.printers = before; });
    const ProgramSettings& settings = app.program;
    // The name is tested again because this function can be called without ensure_voucher_printer.
    if (!names_a_printer(settings) || !app.printers.make_current(settings.sys_printername))
        poperror(app, text::printer_not_ready);
    else if (app.printers.is_ready())
        print_rep(app, std::move(report), voucher_page_setup(settings.sys_pagesize), settings.sys_preview);
}

void print_voucher(App& app, const Voucher& voucher) {
    if (ensure_voucher_printer(app))
        print_on_voucher_printer(app, voucher_report(voucher, app.company, app.locale()));
}

} // namespace tavo
