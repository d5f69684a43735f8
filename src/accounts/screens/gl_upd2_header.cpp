// Voucher entry: the journal code, the number and the date, and their look-ups.
#include "accounts/rules/entry_lists.h"
#include "accounts/rules/voucher_numbers.h"
#include "accounts/screens/gl_addjc.h"
#include "accounts/screens/voucher_form.h"
#include "dorvanix/dialogs/frm_calendar.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text no_vouchers{"Jour Code: %1No Trans No. for this Jour Code, please input as ( 1~999999 )",
                           "傳票分類: %1 尚未有傳票，請輸入傳票號 ( 1~999999 )",
                           "凭证类型: %1 还没有凭证，请输入凭证号 ( 1~999999 )"};

} // namespace text
} // namespace

// Wires the header boxes to the entry. The Enter handlers return false because the called function
// has by then placed the focus itself, and the box must not move on a second time.
void frmGLupd::connect_header() {
    // Going back to the code while a number is proposed gives that proposal up, so another code
    // can be chosen.
    txtJCode.on_focus = [this] {
        if (voucher_.state() == EntryState::number_proposed)
            revertform();
    };
    txtJCode.on_leave = [this](LeftBy how) {
        if (how == LeftBy::enter)
            is_blank(txtJCode.value()) ? lookup_j_code() : take_code(txtJCode.value());
        return how != LeftBy::enter;
    };
    // A full box does not count as finished: the number is acted on only after Enter.
    txtJNO.leaves_when_filled = false;
    txtJNO.on_leave = [this](LeftBy how) {
        if (how == LeftBy::enter)
            txtJNO.value() == 0 ? lookup_j_no() : take_number();
        return how != LeftBy::enter;
    };
    // Only Enter in an empty box opens the calendar. Any other way out has to pass take_date
    // first, and pass_to_grid runs only if the date was accepted.
    txtTrDate.on_leave = [this](LeftBy how) {
        if (how != LeftBy::enter || !txtTrDate.value().empty())
            return take_date() && pass_to_grid(how);
        look_up_date();
        return false;
    };
    grdGLupd.may_enter = [this] { return may_enter_grid(); };
}

// Returns true when the key has been dealt with. Escape closes the form from the code box, but
// from the number box it only steps back.
bool frmGLupd::header_key(int key) {
    const bool in_code = focusWidget() == &txtJCode;
    const bool in_number = focusWidget() == &txtJNO;
    if (key == Qt::Key_F5 && in_code) {
        lookup_j_code();
    } else if (key == Qt::Key_F5 && in_number) {
        // Clearing the number makes the list start at its beginning; the button leaves the number
        // alone, so its list starts at what was typed.
        txtJNO.set_value(0);
        lookup_j_no();
    } else if (key == Qt::Key_F5 && focusWidget() == &txtTrDate) {
        look_up_date();
    } else if (key == Qt::Key_F8 && (in_code || in_number)) {
        lookupform();
    } else if (key == Qt::Key_Escape && (in_code || in_number)) {
        in_code ? release() : revertform();
    } else {
        return false;
    }
    return true;
}

void frmGLupd::take_code(const std::string& j_code) {
    Refused refused;
    if (!try_writing(app, [&] { refused = voucher_.choose_code(j_code); }))
        return;
    // An unknown code is not refused outright but offered for adding. The flag is set before
    // show_entry runs, because show_entry reads it to decide whether the code box stays open.
    code_is_new_ = refused && refused->reason == EntryRefusal::unknown_code;
    if (code_is_new_) {
        const QString padded = locale().decode(pad_right(refused->subject, app.company.cosysjcode));
        // Each step depends on the one before: the add dialog needs a yes, and the code is chosen
        // only if the dialog reports that it was added.
        if (yesno(app, padded + catalogue.msg_add_jcode) && gl_addjc(app, refused->subject))
            voucher_.choose_new_code(refused->subject);
    } else if (refused) {
        tell(app, *refused, document_);
    }
    // If no number is proposed the boxes are left alone, so a refused code stays there to be
    // corrected.
    if (voucher_.state() == EntryState::number_proposed)
        show_entry();
}

void frmGLupd::lookup_j_code() {
    focus(txtJCode);
    // Picking the code already in the box changes nothing, as does closing the list without a
    // choice.
    if (const std::optional<Picked> picked = pick_journal_code(); picked && picked->key() != txtJCode.value())
        take_code(picked->key());
}

void frmGLupd::look_up_code_by_button() {
    // Tells the operator at once when the journal table yields no record, instead of opening a
    // list with nothing to pick.
    if (app.books().journal().find("j_code"))
        lookup_j_code();
    else
        poperror(app, catalogue.msg_jcode_format);
}

void frmGLupd::take_number() {
    open([this] { return voucher_.check_editrights(txtJNO.value()); });
}

void frmGLupd::lookup_j_no() {
    // The starting key is the number padded to six characters, so 42 gets four pad characters in
    // front; zero gives an empty key.
    const std::string start = txtJNO.value() == 0 ? "" : pad_left(std::to_string(txtJNO.value()), 6);
    const auto query = [this] { return voucher_number_list(app.books(), locale(), voucher_.mj_code); };
    if (const std::optional<Picked> picked = pick_from(app, {query, {100, 100}, start}, txtJNO))
        open([&] { return voucher_.open_listed({voucher_.mj_code, parse_stored_key(picked->key()).j_no}); });
}

void frmGLupd::look_up_number_by_button() {
    // A code without vouchers gets a message that asks for a number to be typed, and no list is
    // opened.
    if (!app.books().tran().find("code_no", {voucher_.mj_code}))
        return poperror(app, say(text::no_vouchers).arg(locale().decode(voucher_.mj_code)));
    reset_counter(app.books(), voucher_.mj_code);
    lookup_j_no();
}

void frmGLupd::lookupform() {
    // The list starts at the open voucher, or at the top if none is open. Picking that same
    // voucher again does not reload it, so changes in hand are kept.
    const std::string in_hand = voucher_.is_open() ? stored_key(voucher_.key(), app.company.cosysjcode) : "";
    const auto query = [this] { return voucher_list(app.books(), locale()); };
    const std::optional<Picked> picked = pick_from(app, {query, {0, 120, 100, 40, 40}, in_hand}, btnEdit);
    if (picked && picked->key() != in_hand)
        open([&] { return voucher_.open_listed(parse_stored_key(picked->key())); });
}

/// Shows the voucher that the rule opens, if any, and then the reason why it may not be changed.
void frmGLupd::open(const std::function<Refused()>& rule) {
    // State and key are compared before and after the rule. If neither has moved, the boxes are
    // not refilled, and a refused number stays visible as typed.
    const auto in_hand = [this] { return std::pair{voucher_.state(), voucher_.key()}; };
    const auto before = in_hand();
    Refused refused;
    try_writing(app, [&] { refused = rule(); });
    if (in_hand() != before)
        show_entry();
    // Told only after the boxes are filled, so the reason is read with its voucher on the screen.
    // If the writing itself failed, refused is still empty and nothing is told here.
    if (refused)
        tell(app, *refused, document_);
}

bool frmGLupd::take_date() {
    const Period period = app.company.period();
    if (!period.contains(txtTrDate.value())) {
        popmess(app, catalogue.msg_over_accyear + "\r{" + locale()(period.start) + "} - {" +
                         locale()(period.end) + "}");
        return false;
    }
    // Stores the new date and compares it with the old in one step. Leaving the box with the same
    // date is therefore not recorded as a change.
    if (std::exchange(voucher_.mtr_date, txtTrDate.value()) != txtTrDate.value())
        voucher_.record_change();
    showbutton();
    return true;
}

void frmGLupd::look_up_date() {
    // A cell being edited has to be accepted before the focus may go to the date box; if it is
    // refused, the calendar does not open.
    if (!grdGLupd.confirm_cell())
        return;
    focus(txtTrDate);
    const Date picked = run_modal<frmCalendar>(app, txtTrDate.value(), txtTrDate);
    if (picked == txtTrDate.value() || picked.empty())
        return;
    txtTrDate.set_value(picked);
    // Leaving the box by code sends the picked date through the same on_leave as a typed one, so
    // the period check and the recording of the change apply here too.
    txtTrDate.leave(LeftBy::tab);
}

bool frmGLupd::may_enter_grid() {
    // The first missing item decides the message: code, then number, then date. The empty string
    // in the last branch makes the whole choice a temporary, which the reference keeps alive to
    // the end of the method.
    const QString& lacking = voucher_.mj_code.empty()    ? catalogue.msg_null_jcode
                             : voucher_.mj_no == 0       ? catalogue.msg_null_jno
                             : voucher_.mtr_date.empty() ? catalogue.msg_null_date
                                                         : QString{};
    if (!lacking.isEmpty())
        poperror(app, lacking);
    return lacking.isEmpty();
}

} // namespace tavo
