// The line grid of voucher entry and of the templates: what each cell accepts, its look-ups, and the keys
// that insert, find, delete and balance lines.
#pragma once

#include "accounts/rules/entry.h"
#include "accounts/screens/entry_messages.h"
#include "accounts/screens/grdtickupd.h"

namespace tavo {

class LineGrid : public grdtickupd {
public:
    LineGrid(baseform* form, Entry& entry, Document document);

    /// Takes what is typed in the cell in hand, if that needs no question.
    void settle();

private:
    const EntryLine& line() const { return entry_.lines[row()]; }
    std::optional<Account> typed_account() const;

    bool take_cell(LeftBy how) override;
    bool take_account(LeftBy how);
    bool take_amount(Side side, Money amount);
    void passed_last_line() override;

    bool cell_key(const QKeyEvent& key) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertline();
    void gotoline();
    void deleteline();
    void balance_line();
    void lookup_acc_no();
    void lookup_docno();

    App& app_ = form_.app;
    Entry& entry_;
    Document document_;
};

} // namespace tavo
