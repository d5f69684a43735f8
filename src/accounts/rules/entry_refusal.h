// Why the entry of a voucher or a template did not go as the operator asked.
#pragma once

#include <optional>
#include <string>

namespace tavo {

struct EntryRefusal {
    enum Reason {
        // Choosing a journal code.
        reserved_code,
        unknown_code,
        counter_full,
        // Opening: nothing opens.
        held,
        // Opening: it opens read-only.
        no_right,
        stock_voucher,
        outside_period,
        posted,
        not_owner,
        header_locked,
        // Saving, deleting and printing.
        no_code,
        no_date,
        date_outside_period,
        unbalanced,
        negative_amount,
        missing_account,
        no_lines,
        ledger_locked,
        // Saving a template that another operator has changed or deleted since it was opened.
        changed,
    };

    /// `subject` is the journal code or the account that the message names.
    EntryRefusal(Reason reason, std::string subject = {}) // NOLINT(google-explicit-constructor)
        : reason(reason), subject(std::move(subject)) {}

    Reason reason;
    std::string subject;

    bool operator==(const EntryRefusal&) const = default;
};

/// Empty when all went well.
using Refused = std::optional<EntryRefusal>;

} // namespace tavo
