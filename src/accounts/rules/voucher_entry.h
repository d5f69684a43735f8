// One operator's work on vouchers: choosing a number, opening, saving and deleting, and the locks that
// keep other operators off meanwhile. A write that throws leaves the books and the entry as they were.
#pragma once

#include "accounts/rules/entry.h"
#include "accounts/rules/voucher_rows.h"
#include "gl_lib/globals.h"

namespace tavo {

class VoucherEntry : public Entry {
public:
    VoucherEntry(Books& books, CurrentUser user, Period accounting_period);

    /// 0 while there is no number.
    std::int64_t mj_no = 0;
    Date mtr_date;
    VoucherKey key() const { return {mj_code, mj_no}; }

    /// Reserves the code's next number and proposes it. With `counter_full` the code is taken all the same.
    Refused choose_code(std::string_view j_code);
    /// For a code that has just been created: proposes 1 and reserves nothing.
    void choose_new_code(std::string_view j_code);

    // A refusal of these three says why the voucher opened read-only, or (`held`) not at all. A voucher
    // without lines does not open either: see `is_open`.

    /// Opens the voucher of the chosen code, or starts a new one and holds its number.
    Refused check_editrights(std::int64_t j_no);
    /// Opens a voucher picked from a list, in place of the one in hand.
    Refused open_listed(const VoucherKey& voucher);
    /// For direct edit, which needs no header.
    Refused open_directly(const VoucherKey& voucher);
    /// For a user who lacks the right to voucher entry: from now on every voucher opens read-only.
    void forbid_changes() { may_change_ = false; }

    /// Keeps the ledger locked until the next save, delete or `unlock_ledger`.
    Refused checkdataok() override;
    void unlock_ledger() { ledger_lock_.reset(); }
    /// Leaves the voucher in `saved`.
    Refused save() override;
    const Voucher& saved() const { return saved_; }
    Refused remove() override;
    /// Gives up the voucher or the number in hand. The journal code stays.
    void revert() override;

    bool can_take_template() const { return datahaschanged() || state() == EntryState::adding; }
    bool can_save_as_template() const { return !datahaschanged() && lines.totals().balance(); }

private:
    Refused check_readonly(const Record& header);
    Refused open(const VoucherKey& voucher);
    void show(Voucher voucher, bool read_only);
    bool addnewblank(const VoucherKey& voucher);
    Refused validate();
    /// The ledger's lock, which a print may have left with us.
    std::optional<Lock> lockfilesok();
    void finish();

    Books& books_;
    CurrentUser user_;
    Period period_;
    bool may_change_ = true;
    /// By row of Tran: of every voucher opened since the last save, delete or revert.
    std::map<RowNumber, Lock> header_locks_;
    std::optional<Lock> ledger_lock_;
    Voucher saved_;
};

} // namespace tavo
