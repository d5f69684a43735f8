/*
 * Fills the two lists and two tick boxes from the program's settings, and copies them back when
 * store_into is called. Rows are added before a setting is looked up among them, because the
 * lookup works on the rows' text.
 */
#include "dorvanix/controls/voucher_printer_controls.h"

namespace tavo {
namespace {

namespace text {
constexpr Text printer_name{"Printer Name:", "印表機名稱:", "打印机名称:"};
constexpr Text page_size{"Page Size:", "紙張大小:", "纸张大小:"};
} // namespace text

constexpr std::pair<const char*, const char*> page_sizes[] = {
    {"A5", "148 x 210 mm"}, {"A4", "210 x 297 mm"}, {"US Letter", "8 1/2 x 11 in"}};

// Compares the whole text without regard to case, so "a4 " finds "A4". With no match findText
// gives -1, which leaves the list without a choice.
void choose(QComboBox& list, const QString& setting) {
    list.setCurrentIndex(list.findText(setting.trimmed(), Qt::MatchFixedString));
}

} // namespace

VoucherPrinterControls::VoucherPrinterControls(baseform* form)
    : cboPrinterName(form, "cboPrinterName", 200, 140), cboPageSize(form, "cboPageSize", 100, 240),
      chkPreview(form, "chkPreview", preview, form->app.program.sys_preview),
      chkAutoPrint(form, "chkAutoPrint", auto_print, form->app.program.sys_autoprint) {
    for (const Printer& printer : form->app.printers.list())
        cboPrinterName.add_row(printer.name, printer.port);
    // Only the name, such as "A4", is matched and stored; the measurements are there to be read
    // beside it.
    for (const auto& [name, size] : page_sizes)
        cboPageSize.add_row(name, size);
    choose(cboPrinterName, form->app.program.sys_printername);
    choose(cboPageSize, form->app.program.sys_pagesize);
    // has_printers counts the rows of cboPrinterName, so this has to come after the loop that
    // fills it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{&cboPrinterName, &cboPageSize, &chkPreview, &chkAutoPrint})
        control->setEnabled(has_printers());
}

Item VoucherPrinterControls::fields() {
    return Fields{
        {text::printer_name, cboPrinterName}, {text::page_size, cboPageSize}, {chkPreview}, {chkAutoPrint}};
}

void VoucherPrinterControls::store_into(ProgramSettings& settings) const {
    settings.sys_printername = cboPrinterName.currentText();
    settings.sys_pagesize = cboPageSize.currentText();
    settings.sys_preview = chkPreview.isChecked();
    settings.sys_autoprint = chkAutoPrint.isChecked();
}

} // namespace tavo
