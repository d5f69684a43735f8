/*
 * Carries an entry on screen from typing to its end: changes in the grid update totals and
 * buttons, and a save, delete or revert that succeeds is reported through ended(). Save and delete
 * pass through attempt(), which shows a refusal and then places the focus. Before saving or
 * closing, a value still in the current box is taken where possible, because the entry judges from
 * its own lines whether it has changed and can be saved.
 */
#include "accounts/screens/line_entry_form.h"

#include "accounts/rules/entry_lists.h"
#include "dorvanix/dialogs/prompts.h"

#include <QScrollBar>

namespace tavo {
namespace {

/// Between the items of a tool bar.
constexpr int gap = 4;

} // namespace

// `entry` must not be null: the grid is built on *entry_, which works because entry_ is declared,
// and so filled, before grdGLupd.
LineEntryForm::LineEntryForm(App& app, const char* window_name, const Caption& caption,
                             std::unique_ptr<Entry> entry, Document document)
    : frmtickupd(app, window_name, caption), entry_(std::move(entry)), document_(document) {
    design_size(1000, 600);
    // Only Enter takes a code, however long it is.
    txtJCode.leaves_when_filled = false;
    grdGLupd.on_update = [this] {
        show_totals();
        showbutton();
    };
}

Item LineEntryForm::lines_and_totals() {
    auto* under_scroll_bar = new QWidget{this};
    // Takes up the width of the scroll bar, less the gap, so that the totals end where the columns
    // do.
    under_scroll_bar->setFixedWidth(grdGLupd.verticalScrollBar()->sizeHint().width() - px(gap + 2));
    return Down{grdGLupd, ctoolsbar{disAccName, disTrDesc, disTotal_1, disTotal_2, *under_scroll_bar}};
}

void LineEntryForm::show_totals() {
    const EntryLines& lines = entry_->lines;
    // An entry without lines has no row to read; a blank line clears both texts instead.
    const EntryLine current = lines.empty() ? EntryLine{} : lines[grdGLupd.row()];
    disAccName.set_value(current.acc_name);
    disTrDesc.set_value(current.tr_desc);
    disTotal_1.set_value(lines.totals().debit);
    disTotal_2.set_value(lines.totals().credit);
    // Each stands under its column, unless its figure needs more room.
    for (distotalqty* total : {&disTotal_1, &disTotal_2})
        total->setFixedWidth(std::max(grdGLupd.columnWidth(static_cast<int>(Cell::debit)) - px(gap),
                                      fontMetrics().horizontalAdvance(total->text()) + px(14)));
    // A name in capitals is wider than the box's room for thirty characters.
    disAccName.setFixedWidth(
        std::max(disAccName.sizeHint().width(), fontMetrics().horizontalAdvance(disAccName.text()) + px(16)));
}

void LineEntryForm::showbutton() {
    for (cbutton* button : {&btnInsert, &btnEdit, &btnClose})
        button->setEnabled(!entry_->datahaschanged());
    btnSave.setEnabled(entry_->can_save());
    btnDelete.setEnabled(entry_->can_delete());
    btnPrint.setEnabled(entry_->can_print());
}

void LineEntryForm::apply_controls(std::initializer_list<std::pair<QWidget*, bool>> controls,
                                   QWidget& focused) {
    // The focus has to move before anything is disabled, as Qt passes it on by itself when the
    // widget that holds it is disabled.
    focused.setEnabled(true);
    focus(focused);
    for (const auto& [control, enabled] : controls)
        control->setEnabled(enabled);
    grdGLupd.set_writable(entry_->is_writable());
    grdGLupd.reload();
    grdGLupd.set_row(0);
}

// A click or a backward move may go where it was headed. For other ways of leaving, the cursor is
// already in the grid's account cell, so the box gets false.
bool LineEntryForm::pass_to_grid(LeftBy how) {
    if (how == LeftBy::mouse || how == LeftBy::back)
        return true;
    grdGLupd.enter();
    return false;
}

std::optional<Picked> LineEntryForm::pick_journal_code() {
    const auto query = [this] { return journal_code_list(app.books(), locale()); };
    return pick_from(app, {query, {100, 100, 100}, txtJCode.value(), "journal"}, txtJCode);
}

bool LineEntryForm::attempt(const std::function<Refused()>& rule) {
    Refused refused;
    // False if the writing failed. Such a failure may come without a refusal, so the result needs
    // both to be in order.
    const bool ran = try_writing(app, [&] { refused = rule(); });
    // The validation drops unfinished lines.
    if (entry_->is_open())
        grdGLupd.reload();
    if (refused) {
        tell(app, *refused, document_);
        focus_on(refused->reason);
    }
    return ran && !refused;
}

void LineEntryForm::focus_on(EntryRefusal::Reason reason) {
    if (reason == EntryRefusal::no_code)
        focus(txtJCode);
    else if (reason != EntryRefusal::ledger_locked && !grdGLupd.has_cursor())
        grdGLupd.enter();
}

void LineEntryForm::saveform() {
    if (!attempt([this] { return entry_->save(); }))
        return;
    app.desktop.notice(catalogue.msg_save_ok);
    ended(Ended::saved);
}

void LineEntryForm::saveitnow() {
    // The box is left first, since can_save() does not count what is only typed in it.
    if (leave_current_box(LeftBy::mouse) && entry_->can_save())
        saveform();
}

void LineEntryForm::deleteform() {
    if (yesno(app, catalogue.msg_confirm_delete + locale().decode(name_to_delete()), msg_no) &&
        attempt([this] { return entry_->remove(); }))
        ended(Ended::deleted);
}

void LineEntryForm::revertform() {
    if (try_writing(app, [this] { entry_->revert(); }))
        ended(Ended::reverted);
}

bool LineEntryForm::asktosave() {
    // Otherwise a value still in the cell would not count for can_save().
    grdGLupd.settle();
    if (!entry_->can_save()) {
        if (yesno(app, catalogue.msg_exit_now))
            revertform();
    } else if (const Answer answer =
                   message_box(app, catalogue.msg_askto_save, msg_yes_no_cancel + msg_question);
               answer == msg_no) {
        revertform();
    } else if (answer == msg_yes &&
               (grdGLupd.has_cursor() ? grdGLupd.confirm_cell() : leave_current_box(LeftBy::mouse))) {
        saveform();
    }
    // The entry is still open after Cancel, a cell that was not accepted, or a save or revert that
    // failed; close_requested() then keeps the window.
    return !entry_->is_open();
}

void LineEntryForm::close_requested() {
    // datahaschanged() has to see the typed cell too, or the window could close without asking.
    grdGLupd.settle();
    if (!entry_->datahaschanged() || asktosave())
        release();
}

bool LineEntryForm::key_pressed(const QKeyEvent& key) {
    const bool is_read_only = entry_->state() == EntryState::reading;
    const bool is_in_box = entry_->is_writable() && dynamic_cast<Box*>(focusWidget());
    if (key.key() == Qt::Key_Escape && (is_in_box || is_read_only)) {
        asktosave();
    } else if (key.key() == Qt::Key_F9 && grdGLupd.has_cursor()) {
        // In the grid the cell is confirmed, not left, so a refused value keeps the cursor and
        // nothing is saved.
        if (grdGLupd.confirm_cell())
            saveform();
    } else if (key.key() == Qt::Key_F9 && is_in_box) {
        saveitnow();
    } else if (is_read_only && (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown)) {
        // Nothing can be typed while reading, so the page keys scroll the grid wherever the focus
        // is.
        grdGLupd.verticalScrollBar()->triggerAction(
            key.key() == Qt::Key_PageUp ? QScrollBar::SliderPageStepSub : QScrollBar::SliderPageStepAdd);
    } else {
        return frmtickupd::key_pressed(key);
    }
    return true;
}

} // namespace tavo
