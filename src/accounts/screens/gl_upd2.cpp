/*
 * Builds the voucher entry screen and links it to the voucher entry object, which holds the code,
 * number, date and lines. Actions change that object first, and show_entry or the grid's reload
 * then brings the screen into step with it. The form serves two callers: the menu opens it without
 * a line, while the modal call hands over a listed line, whose voucher shown opens and after whose
 * first outcome ended closes the form. The last saved code and date are kept in the app object, so
 * that the next voucher can start from that date.
 */
#include "accounts/rules/entry_lists.h"
#include "accounts/rules/voucher_templates.h"
#include "accounts/screens/set_ptr.h"
#include "accounts/screens/template_screens.h"
#include "accounts/screens/voucher_form.h"
#include "accounts/screens/voucher_printing.h"
#include "dorvanix/controls/voucher_printer_controls.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Input Accounting Vouchers", "輸入會計傳票", "输入记帐凭证"};
constexpr Text j_code{"Journal Code", "傳票分類", "凭证类型"};
constexpr Text j_no{"Tran. No.", "傳票號", "凭证号"};
constexpr Text tr_date{"Tran. Date", "交易日期"};
constexpr Text save_as{"Save \\<As", "另存(\\<A)"};
constexpr Text sample{"Sample", "模版"};
constexpr Text page_setup{"Page Setup", "頁面設定", "页面设置"};
constexpr Text page_size{"Page size:", "紙張大小:", "纸张大小:"};
constexpr Text template_stored{"Save as voucher template: %1 successful!", "另存為會計傳票模版: %1 成功!",
                               "另存为会计传票模版: %1 成功!"};
constexpr const char* legend =
    "Enter=Search, F2=Insert, F3=Locate, F4=Copy, F5=Search, F6=Delete, F7=Print, F8=Sample, F9=Save, ESC=Exit";

} // namespace text

constexpr std::string_view menu_code = "11";

} // namespace

frmGLupd::frmGLupd(App& app, std::optional<ListedLine> direct_edit)
    : LineEntryForm(app, "frmGLupd", text::caption,
                    std::make_unique<VoucherEntry>(app.books(), app.user, app.company.period()),
                    Document::voucher),
      direct_edit_(std::move(direct_edit)),
      btnSaveAs(this, "btnSaveAs", text::save_as, "copy", [this] { save_as_sample(); }),
      cmdSample(this, "cmdSample", text::sample, "template", [this] { take_template(); }),
      cmdSetPtr(this, "cmdSetPtr", text::page_setup, "page_setup",
                [this] {
                    set_ptr(this->app);
                    show_printer();
                }),
      disPreview(this, "disPreview", VoucherPrinterControls::preview),
      disAutoPrint(this, "disAutoPrint", VoucherPrinterControls::auto_print) {
    // A code or date left there by earlier work is dropped. The date assignment runs from right to
    // left, so the shared date and the entry's own date both start as today.
    app.gc_save_j_code.clear();
    voucher_.mtr_date = app.gd_save_tr_date = app.today();
    connect_header();
    lay_out();
    show_printer();
    // Comes after connect_header and lay_out because it enables boxes and puts the focus into one
    // of them.
    show_entry();
}

void frmGLupd::lay_out() {
    // A single switch shows or hides both template buttons, and the Tab key passes them by in
    // either case.
    for (cbutton* button : {&btnSaveAs, &cmdSample}) {
        button->skip_tab();
        button->setVisible(app.switches.vinput_vtemplate_button);
    }
    // These two boxes only mirror the program settings that show_printer copies in, so they cannot
    // be ticked here.
    disPreview.setEnabled(false);
    disAutoPrint.setEnabled(false);
    lblEnterConfirm.setText(text::legend);
    entry_body(
        Down{
            Across{text::j_code, txtJCode, cmdLookJCode, text::j_no, txtJNO, cmdLookJNo, text::tr_date,
                   txtTrDate, cmdLookDate},
            lines_and_totals(),
            Across{cmdSetPtr, Down{Across{disPrinterName, text::page_size, disPageSize},
                                   Across{disPreview, disAutoPrint}}},
        },
        ctoolsbar{btnSaveAs, cmdSample});
}

// Fills the header from the entry and derives from its state what may be typed. While a code is
// being chosen the focus is in the code box; with a number proposed it is in the number box; with
// a voucher open it is in the date box, or on the Edit button if the voucher may only be read.
void frmGLupd::show_entry() {
    const bool has_code = voucher_.state() == EntryState::number_proposed;
    // A code that take_code has just found unknown stays open to correction while its number is
    // proposed, whereas a known one is locked at that point. The number look-up works the other
    // way round, since a new code has no vouchers to list.
    const bool takes_code = voucher_.state() == EntryState::choosing || (has_code && code_is_new_);
    const bool is_writable = voucher_.is_writable();
    txtJCode.set_value(voucher_.mj_code);
    txtJNO.set_value(voucher_.mj_no);
    txtTrDate.set_value(voucher_.mtr_date);
    QWidget* focused = &txtJCode;
    if (has_code)
        focused = &txtJNO;
    else if (voucher_.is_open())
        focused = is_writable ? static_cast<QWidget*>(&txtTrDate) : &btnEdit;
    apply_controls({{&txtJCode, takes_code},
                    {&cmdLookJCode, takes_code},
                    {&txtJNO, has_code},
                    {&cmdLookJNo, has_code && !code_is_new_},
                    {&txtTrDate, is_writable},
                    {&cmdLookDate, is_writable},
                    {&cmdSetPtr, is_writable}},
                   *focused);
}

void frmGLupd::showbutton() {
    LineEntryForm::showbutton();
    btnSaveAs.setEnabled(voucher_.can_save_as_template());
    cmdSample.setEnabled(voucher_.can_take_template());
}

void frmGLupd::show_printer() {
    disPrinterName.show_text(app.program.sys_printername);
    disPageSize.show_text(app.program.sys_pagesize);
    disPreview.setChecked(app.program.sys_preview);
    disAutoPrint.setChecked(app.program.sys_autoprint);
}

void frmGLupd::shown() {
    // Opened from the menu: there is no voucher to fetch, and the form waits for a code.
    if (!direct_edit_)
        return;
    const ListedLine& wanted = *direct_edit_;
    // The operator's own print must not keep this save off.
    for (QWidget* screen : app.desktop.findChildren<QWidget*>(objectName()))
        if (auto* behind = dynamic_cast<frmGLupd*>(screen))
            behind->voucher_.unlock_ledger();
    // Barring changes comes before the opening, so the voucher can still be shown to an operator
    // for whom get_selected says no.
    if (!get_selected(app.books(), app.user.gcuserid, menu_code))
        voucher_.forbid_changes();
    open([&] { return voucher_.open_directly(wanted.voucher); });
    if (!voucher_.is_open()) {
        // Somebody has deleted it since the caller read it.
        popmess(app, catalogue.msg_none_record);
        return release();
    }
    // The line is found by its contents: account, text, document and both amounts must agree. Only
    // the listed values are trimmed, so the entry's own texts are expected without trailing
    // spaces. Of two identical lines the first is taken, and without a match the row stays as it
    // was.
    const auto line = std::ranges::find_if(voucher_.lines, [&](const EntryLine& line) {
        return line.acc_no == trim_right(wanted.acc_no) && line.tr_desc == trim_right(wanted.tr_desc) &&
               line.docno == trim_right(wanted.docno) && line.debit == wanted.debit &&
               line.credit == wanted.credit;
    });
    if (line != voucher_.lines.end())
        grdGLupd.set_row(line - voucher_.lines.begin());
    // Does nothing if the grid is not writable; the row chosen above is then only marked.
    grdGLupd.enter();
}

// Runs after a save, a deletion or an undo. The modal caller's answer is true unless the voucher
// was reverted.
void frmGLupd::ended(Ended how) {
    if (how == Ended::saved) {
        app.gc_save_j_code = voucher_.saved().key.j_code;
        app.gd_save_tr_date = voucher_.saved().date;
    }
    uretval = how != Ended::reverted;
    // Must follow the block above: after saving a voucher dated 5 March, the next one starts at 5
    // March, while any other ending brings back the date stored before.
    voucher_.mtr_date = app.gd_save_tr_date;
    show_entry();
    // By now the screen has moved on, so the print is made from the saved copy and not from the
    // entry in hand.
    if (how == Ended::saved && app.program.sys_autoprint)
        print(voucher_.saved());
    if (direct_edit_)
        release();
}

std::string frmGLupd::name_to_delete() const {
    return stored_key(voucher_.key(), app.company.cosysjcode);
}

// The date box belongs to this form, so refusals about the date are handled here and the remaining
// ones go to the base form.
void frmGLupd::focus_on(EntryRefusal::Reason reason) {
    if (reason == EntryRefusal::no_date || reason == EntryRefusal::date_outside_period)
        focus(txtTrDate);
    else
        LineEntryForm::focus_on(reason);
}

void frmGLupd::printform() {
    if (!attempt([this] { return voucher_.checkdataok(); }))
        return;
    // Prints the entry as it stands, whether or not it has been saved, once checkdataok has let it
    // through.
    print({voucher_.key(), voucher_.mtr_date, voucher_.lines});
    grdGLupd.enter();
}

void frmGLupd::print(const Voucher& printed) {
    print_voucher(app, printed);
    // Read again afterwards, so that printer settings changed during printing show on the form.
    show_printer();
}

void frmGLupd::take_template() {
    // An empty code means that nothing was picked. That, or a template without lines, leaves the
    // voucher untouched.
    const std::string v_code = gl_vhtran(app, voucher_.mj_code);
    EntryLines lines = v_code.empty() ? EntryLines{} : template_lines(app.books(), v_code);
    if (lines.empty())
        return;
    // The template replaces the voucher's lines and is not added to them. The grid is reloaded
    // before the row is set because it keeps its own count of rows.
    voucher_.lines = std::move(lines);
    voucher_.record_change();
    grdGLupd.reload();
    grdGLupd.set_row(0);
    grdGLupd.enter();
}

void frmGLupd::save_as_sample() {
    std::optional<TemplateHeader> header = gl_saveas_vhsam(app);
    if (!header)
        return;
    // The journal code comes from the voucher and not from the dialog, which supplies the rest of
    // the header.
    header->j_code = voucher_.mj_code;
    if (try_writing(app, [&] { store_template(app.books(), *header, voucher_.lines); }))
        popmess(app, say(text::template_stored).arg(locale().decode(header->v_code)));
}

// F8 has two meanings: with the cursor in the grid it takes a template, while in the header it
// goes to header_key. Keys that header_key does not want go on to the base form.
bool frmGLupd::key_pressed(const QKeyEvent& key) {
    if (key.key() != Qt::Key_F8 || !grdGLupd.has_cursor())
        return header_key(key.key()) || LineEntryForm::key_pressed(key);
    // Comes first, since the line beneath the cell in hand may be replaced by the template.
    grdGLupd.settle();
    take_template();
    return true;
}

void frmGLupd::unload() {
    // The ledger is unlocked and unsaved work reverted while the tables are still open; closing
    // them comes last.
    voucher_.unlock_ledger();
    try_writing(app, [this] { voucher_.revert(); });
    for (const char* table : {"Journal", "Tran", "Gl", "ChtAcc"})
        Close_Table(app.books(), table);
}

void gl_upd2(App& app) {
    open_screen<frmGLupd>(app, std::nullopt);
}

bool gl_upd2(App& app, const ListedLine& line) {
    return run_modal<frmGLupd>(app, line);
}

} // namespace tavo
