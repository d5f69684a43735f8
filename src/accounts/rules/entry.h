// What the entry of a voucher and that of a template have in common: a state, lines, a pending change.
#pragma once

#include "accounts/rules/entry_lines.h"

namespace tavo {

enum class EntryState { choosing, number_proposed, adding, editing, reading };

class Entry {
public:
    virtual ~Entry() = default;

    EntryLines lines;
    /// The journal code, without trailing blanks.
    std::string mj_code;

    EntryState state() const { return state_; }
    bool is_writable() const { return state_ == EntryState::adding || state_ == EntryState::editing; }
    bool is_open() const { return is_writable() || state_ == EntryState::reading; }

    bool datahaschanged() const { return datahaschanged_; }
    void record_change() { datahaschanged_ = true; }
    /// Most edits count as a pending change only when they leave something that could be saved.
    void checkdrcr() { datahaschanged_ |= lines.totals().balance(); }

    bool can_save() const { return datahaschanged_ && lines.totals().balance(); }
    bool can_delete() const { return !datahaschanged_ && state_ == EntryState::editing; }
    bool can_print() const {
        return (datahaschanged_ || state_ == EntryState::editing) && lines.totals().balance();
    }

    /// Validates for a print.
    virtual Refused checkdataok() = 0;
    // Each of these ends the entry, unless it is refused or throws.
    virtual Refused save() = 0;
    virtual Refused remove() = 0;
    virtual void revert() = 0;

protected:
    void enter(EntryState state, EntryLines with = {}) {
        state_ = state;
        lines = std::move(with);
        datahaschanged_ = false;
    }

private:
    EntryState state_ = EntryState::choosing;
    bool datahaschanged_ = false;
};

} // namespace tavo
