/*
 * Fills boxes from pick lists and the calendar, and guards the two ends of a range. A look-up for
 * the start is the one for the end with an empty lower bound. Each range box gets handlers that
 * open its list and, on leaving, put a valid number in place of a bad one. The handlers and
 * buttons hold the address of their range, so a range must not be copied or moved once it is
 * built.
 */
#include "dorvanix/look_ups.h"

#include "dorvanix/dialogs/cpoplist.h"
#include "dorvanix/dialogs/frm_calendar.h"
#include "gl_lib/code_lists.h"

namespace tavo {
namespace {

void pick_into(ctextbox& box, LookUp look_up) {
    look_up.current = box.value();
    const std::optional<Picked> picked = pick_from(box.form().app, std::move(look_up), box);
    // A cancelled list, or the choice of the number already there, leaves both the box and the
    // focus as they were.
    if (picked && picked->key() != box.value()) {
        box.set_value(picked->key());
        box.form().focus(box);
    }
}

/// Gives one box of a range its keys and its correction.
void guard_range_box(ctextbox& box, const std::function<bool()>& is_valid, const Action& look_up,
                     const std::function<std::string()>& correction) {
    // The functions are captured by copy, because the references to them end with this call while
    // the handlers live on. The box itself is captured by reference and must outlive them.
    box.on_key = [=, &box](const QKeyEvent& key) {
        if (key.key() == Qt::Key_Escape)
            box.form().release();
        else if (key.key() == Qt::Key_F5)
            look_up();
        return key.key() == Qt::Key_Escape || key.key() == Qt::Key_F5;
    };
    box.on_leave = [=, &box](LeftBy how) {
        if (how == LeftBy::enter && (box.value().empty() || !is_valid()))
            look_up();
        // Checked afresh, since the list may just have supplied a good number. Leaving by other
        // means than Enter skips the list and comes straight here.
        if (!is_valid())
            box.set_value(correction());
        return true;
    };
}

} // namespace

void look_start_account(ctextbox& box, std::string_view group3) {
    look_end_account(box, {}, group3);
}

void look_end_account(ctextbox& box, std::string_view start, std::string_view group3) {
    App& app = box.form().app;
    pick_into(box, {.query = [&] { return account_list(app.books(), app.root, app.locale(), start, group3); },
                    .widths = {120, 280, 150},
                    .table = "chtacc"});
}

void look_start_document(ctextbox& box) {
    look_end_document(box, {});
}

void look_end_document(ctextbox& box, std::string_view start) {
    App& app = box.form().app;
    pick_into(box, {.query = [&] { return document_list(app.books(), app.locale().code_page, start); },
                    .widths = {200}});
}

void look_date(txtdate& box) {
    box.set_value(run_modal<frmCalendar>(box.form().app, box.value(), box));
    box.form().focus(box);
}

AccountRange::AccountRange(baseform* form, const std::string& group3)
    : txtstartacc(form, "txtstartacc", form->app.company.cosysaccno),
      txtendacc(form, "txtendacc", form->app.company.cosysaccno),
      cmdstartacc(form, "cmdstartacc", "search", [this, group3] { look_start_account(txtstartacc, group3); }),
      cmdendacc(form, "cmdendacc", "search",
                [this, group3] { look_end_account(txtendacc, txtstartacc.value(), group3); }) {
    // F5 and Enter pass no `group3`, so their list is wider than that of the search button.
    guard_range_box(
        txtstartacc, [=, this] { return CheckAccount(form->app.books(), txtstartacc.value()); },
        [this] { look_start_account(txtstartacc); }, [] { return std::string{}; });
    // The start is read when the check runs, not when the handler is made. An end of 1000 below a
    // start of 2000 is thus replaced by 2000.
    guard_range_box(
        txtendacc,
        [=, this] { return CheckAccount(form->app.books(), txtstartacc.value(), txtendacc.value()); },
        [this] { look_end_account(txtendacc, txtstartacc.value()); }, [this] { return txtstartacc.value(); });
}

DocumentRange::DocumentRange(baseform* form)
    : txtStartDoc(form, "txtStartDoc", 16), txtEndDoc(form, "txtEndDoc", 16),
      cmdStartDoc(form, "cmdStartDoc", "search", [this] { look_start_document(txtStartDoc); }),
      cmdEndDoc(form, "cmdEndDoc", "search", [this] { look_end_document(txtEndDoc, txtStartDoc.value()); }) {
    // The box takes a copy of the button's action, so F5, Enter and the button open the same list.
    guard_range_box(
        txtStartDoc, [=, this] { return CheckDocument(form->app.books(), txtStartDoc.value()); },
        cmdStartDoc.on_click, [] { return std::string{}; });
    guard_range_box(
        txtEndDoc,
        [=, this] { return CheckDocument(form->app.books(), txtStartDoc.value(), txtEndDoc.value()); },
        cmdEndDoc.on_click, [this] { return txtStartDoc.value(); });
}

} // namespace tavo
