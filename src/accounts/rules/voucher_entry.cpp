/*
 * Takes one voucher at a time through its states: a journal code gives `number_proposed`, an
 * accepted number gives `adding`, `editing` or `reading`, and a save, delete or revert ends in
 * `finish`, which returns to `choosing`. A voucher open for change is guarded by a lock on its
 * header row, and a new one by a header without a date that holds its number. Writes to the ledger
 * also need the ledger's lock, which `checkdataok` may have taken beforehand.
 */
#include "accounts/rules/voucher_entry.h"

#include "accounts/rules/voucher_numbers.h"

namespace tavo {

VoucherEntry::VoucherEntry(Books& books, CurrentUser user, Period accounting_period)
    : books_(books), user_(std::move(user)), period_(accounting_period) {
    // An open Tran tells the other copies that numbers may be in hand here.
    books_.tran();
}

Refused VoucherEntry::choose_code(std::string_view j_code) {
    j_code = trim(j_code);
    if (Refused refused = check_journal_code(books_, j_code))
        return refused;
    mj_no = reserve_number(books_, j_code).value_or(0);
    mj_code = j_code;
    // Entered even when the counter is full, so that `check_editrights` still accepts the number
    // of an existing voucher.
    enter(EntryState::number_proposed);
    if (mj_no == 0)
        return EntryRefusal{EntryRefusal::counter_full, mj_code};
    return {};
}

void VoucherEntry::choose_new_code(std::string_view j_code) {
    mj_code = trim(j_code);
    // The counter stays as it is until a number is accepted; `addnewblank` then raises it.
    mj_no = 1;
    enter(EntryState::number_proposed);
}

Refused VoucherEntry::check_editrights(std::int64_t j_no) {
    require(state() == EntryState::number_proposed && j_no > 0 && j_no <= VoucherKey::highest_number,
            "a number of six digits is accepted after a journal code");
    const VoucherKey voucher{mj_code, j_no};
    // Starting a new voucher is tried first. If the number turns out to be in use, `open` reads
    // it, and answers `held` if its header has no date yet.
    return addnewblank(voucher) ? Refused{} : open(voucher);
}

Refused VoucherEntry::open_listed(const VoucherKey& voucher) {
    const std::optional<Record> header = find_header(books_, voucher);
    const bool abandoned = header && is_abandoned(books_, *header);
    if (header && (*header)[books_.tran().tr_date].empty() && !abandoned)
        return EntryRefusal::held;
    // `show` replaces `mj_code`, and `finish` resets the counter of the current code alone. A
    // number proposed under another code must therefore be given back now, while one under the
    // same code is dealt with by the next `finish`.
    const bool abandons_number = state() == EntryState::adding ||
                                 (state() == EntryState::number_proposed && voucher.j_code != mj_code);
    // Reverts only if the listed voucher has lines or can be taken over; otherwise the work in
    // hand stays. It has to come before the opening, because `revert` works from the key that the
    // opening overwrites.
    if (abandons_number && header && (abandoned || books_.gl().find("cno", voucher.values())))
        revert();
    // False here means that another copy took the number over first.
    if (abandoned)
        return addnewblank(voucher) ? Refused{} : EntryRefusal::held;
    return header ? open(voucher) : Refused{};
}

Refused VoucherEntry::open_directly(const VoucherKey& voucher) {
    const Reading reading{books_};
    const std::optional<Record> header = find_header(books_, voucher);
    Refused refused = header ? check_readonly(*header) : Refused{};
    // Without a header `check_readonly` does not run, so the user's right is tested here as well.
    // Such a voucher can open read-only without a refusal.
    show(read_voucher(books_, voucher), refused || !may_change_);
    return refused;
}

/// Under one Reading, nobody posts or changes the voucher between the test, the lock and the lines.
Refused VoucherEntry::open(const VoucherKey& voucher) {
    const Reading reading{books_};
    const std::optional<Record> header = find_header(books_, voucher);
    if (!header || (*header)[books_.tran().tr_date].empty())
        return EntryRefusal::held;
    Refused refused = check_readonly(*header);
    show(read_voucher(books_, voucher), refused.has_value());
    return refused;
}

void VoucherEntry::show(Voucher voucher, bool read_only) {
    // Returns before anything is overwritten, so the number, date and state in hand stay as they
    // were.
    if (voucher.lines.empty())
        return;
    mj_code = voucher.key.j_code;
    mj_no = voucher.key.j_no;
    mtr_date = voucher.date;
    enter(read_only ? EntryState::reading : EntryState::editing, std::move(voucher.lines));
}

/// Locks the header of a voucher that may be changed.
Refused VoucherEntry::check_readonly(const Record& header) {
    const Tran& tran = books_.tran();
    // The lock comes last, so a voucher that opens read-only for one of the earlier reasons is not
    // locked against others. `glsuper` lifts the tests for posting and owner, but not those for
    // the right, the stock system and the period.
    if (!may_change_)
        return EntryRefusal::no_right;
    if (header[tran.post] == post_code::stock_system)
        return EntryRefusal::stock_voucher;
    if (!period_.contains(header[tran.tr_date]))
        return EntryRefusal::outside_period;
    if (!user_.glsuper && header[tran.post] == post_code::posted)
        return EntryRefusal::posted;
    if (!user_.glsuper && header[tran.owed] != trim_right(user_.gcuserid))
        return EntryRefusal::not_owner;
    // A voucher opened again before the next `finish` is still locked by this entry, and the lock
    // is not asked for twice.
    if (header_locks_.contains(header.number()))
        return {};
    std::optional<Lock> lock = tran.lock_row(header.number());
    if (!lock)
        return EntryRefusal::header_locked;
    header_locks_.emplace(header.number(), std::move(*lock));
    return {};
}

/// Writes and locks the header that holds a new voucher's number, or takes over one that a copy which died
/// left. False when the number is in use, also by another copy that was quicker.
bool VoucherEntry::addnewblank(const VoucherKey& voucher) {
    Transaction write{books_};
    const std::optional<Record> header = find_header(books_, voucher);
    if (header && !is_abandoned(books_, *header))
        return false;
    Tran& tran = books_.tran();
    const RowNumber row =
        header ? header->number()
               : write.append(tran.blank().set(tran.j_code, voucher.j_code).set(tran.j_no, voucher.j_no));
    // Locked before the commit: a committed header without date, lines or lock would count as
    // abandoned, and another copy could take the number.
    std::optional<Lock> lock = tran.lock_row(row);
    if (!lock)
        return false;
    // Matters when the operator typed a number above the proposed one: with the counter at 12 and
    // 50 accepted, the counter goes to 50 and the next proposal is 51.
    raise_counter(write, books_, voucher);
    write.commit();

    // Until the commit the lock is a local, so a write that throws lets it go and leaves the entry
    // unchanged.
    header_locks_.emplace(row, std::move(*lock));
    mj_code = voucher.j_code;
    mj_no = voucher.j_no;
    enter(EntryState::adding, EntryLines::one_empty());
    return true;
}

Refused VoucherEntry::validate() {
    require(is_writable(), "only a voucher that is new or open for editing is validated");
    if (mj_code.empty())
        return EntryRefusal::no_code;
    if (mtr_date.empty())
        return EntryRefusal::no_date;
    if (!period_.contains(mtr_date))
        return EntryRefusal::date_outside_period;
    lines.follow_renumbering(books_);
    return check_lines(books_, lines);
}

std::optional<Lock> VoucherEntry::lockfilesok() {
    // The exchange empties the member as it hands the lock over. A plain move would leave the
    // optional engaged, and the next call would return a spent lock.
    return ledger_lock_ ? std::exchange(ledger_lock_, std::nullopt) : books_.gl().lock_file();
}

Refused VoucherEntry::checkdataok() {
    const Reading reading{books_};
    if (Refused refused = validate())
        return refused;
    // A lock kept from an earlier check is taken out and put back, so checking twice does not ask
    // for the ledger twice.
    ledger_lock_ = lockfilesok();
    return ledger_lock_ ? Refused{} : EntryRefusal::ledger_locked;
}

Refused VoucherEntry::save() {
    {
        // The ledger's lock is asked for inside the transaction, so that two saves queue instead of one
        // refusing the other.
        Transaction write{books_};
        if (Refused refused = validate())
            return refused;
        const std::optional<Lock> ledger = lockfilesok();
        if (!ledger)
            return EntryRefusal::ledger_locked;
        if (state() == EntryState::editing)
            remove_lines(write, books_, key());
        append_lines(write, books_, key(), mtr_date, lines);
        put_header(write, books_, key(), mtr_date, user_.gcuserid);
        write.commit();
    }
    // Has to come before `finish`, which sets `mj_no` to 0. The block above has closed the
    // transaction by then, as `reset_counter` opens its own.
    saved_ = {key(), mtr_date, std::move(lines)};
    finish();
    return {};
}

Refused VoucherEntry::remove() {
    require(state() == EntryState::editing, "only a voucher that is open for editing is deleted");
    {
        Transaction write{books_};
        const std::optional<Lock> ledger = lockfilesok();
        if (!ledger)
            return EntryRefusal::ledger_locked;
        remove_lines(write, books_, key());
        remove_header(write, books_, key());
        write.commit();
    }
    finish();
    return {};
}

void VoucherEntry::revert() {
    // Only in `adding` does the header merely hold a number. When a saved voucher is open its
    // header belongs to the books and stays.
    if (state() == EntryState::adding) {
        Transaction write{books_};
        remove_header(write, books_, key());
        write.commit();
    }
    finish();
}

void VoucherEntry::finish() {
    // The locks go first, because `reset_counter` requires that its caller holds none.
    header_locks_.clear();
    if (!mj_code.empty())
        reset_counter(books_, mj_code);
    mj_no = 0;
    enter(EntryState::choosing);
}

} // namespace tavo
