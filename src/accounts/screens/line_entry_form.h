// What voucher entry and the template screen share: the grid with its totals, the buttons, and the ways
// of saving and leaving.
#pragma once

#include "accounts/screens/line_grid.h"
#include "dorvanix/dialogs/cpoplist.h"
#include "dorvanix/forms/frminput.h"

namespace tavo {

class LineEntryForm : public frmtickupd {
protected:
    enum class Ended { saved, deleted, reverted };

    LineEntryForm(App& app, const char* window_name, const Caption& caption, std::unique_ptr<Entry> entry,
                  Document document);

    /// Shows the entry's values, and enables the controls of its state.
    virtual void show_entry() = 0;
    virtual void showbutton();
    /// The entry is over, and empty again.
    virtual void ended(Ended how) = 0;
    /// What the question before a delete calls the entry.
    virtual std::string name_to_delete() const = 0;
    /// After the message; by default to the grid.
    virtual void focus_on(EntryRefusal::Reason reason);

    /// The grid above the current line's texts and the totals.
    Item lines_and_totals();
    /// Enables the controls that go with true, puts the focus on `focused`, and disables the others.
    void apply_controls(std::initializer_list<std::pair<QWidget*, bool>> controls, QWidget& focused);
    /// For the box before the grid, once its value is accepted; to be returned from its `on_leave`.
    bool pass_to_grid(LeftBy how);
    std::optional<Picked> pick_journal_code();

    /// Runs a rule that validates or writes, and says why it was refused or failed.
    bool attempt(const std::function<Refused()>& rule);
    /// Leaves the box in hand, and saves if Save is then enabled.
    void saveitnow();
    /// False when the entry goes on.
    bool asktosave();

    void saveform() override;
    void deleteform() override;
    void revertform() override;
    void closeform() override { close_requested(); }
    void close_requested() override;
    bool key_pressed(const QKeyEvent& key) override;

    const std::unique_ptr<Entry> entry_;
    const Document document_;
    CodeBox txtJCode{this, "txtJCode", app.company.cosysjcode};
    LineGrid grdGLupd{this, *entry_, document_};

private:
    void show_totals();

    disnamefld disAccName{this, "disAccName", 30};
    disnamefld disTrDesc{this, "disTrDesc"};
    distotalqty disTotal_1{this, "disTotal_1"};
    distotalqty disTotal_2{this, "disTotal_2"};
};

} // namespace tavo
