// The range conditions of the criteria screens.
#pragma once

#include "platform/text/bytes.h"
#include "platform/text/locale.h"

namespace tavo {

/// Account or document numbers, without trailing blanks. Both bounds belong to it; a blank one leaves that
/// side open.
struct TextRange {
    std::string start;
    std::string end;

    bool takes_all() const { return start.empty() && end.empty(); }
    bool is_reversed() const { return !end.empty() && end < start; }
    bool contains(std::string_view text) const { return start <= text && (end.empty() || text <= end); }

    /// For a report's heading: `all`, or else the label and "1000 ~ 1999".
    QString described(const Text& all, const Text& label, const Locale& locale,
                      const char* dash = " ~ ") const {
        return takes_all() ? locale(all)
                           : locale(label) + locale.decode(trim(start)) + dash + locale.decode(trim(end));
    }
};

/// Voucher numbers. Both bounds belong to it; 0 leaves that side open.
struct NumberRange {
    std::int64_t start = 0;
    std::int64_t end = 0;

    bool is_reversed() const { return end != 0 && end < start; }
    bool contains(std::int64_t number) const { return start <= number && (end == 0 || number <= end); }
};

constexpr Period all_dates{{}, Date::latest()};

constexpr Text account_range_label{"A/C No.: ", "科目編號: ", "科目编号: "};

/// The line of a ledger's heading that names its accounts.
inline QString rep_acc_con(const TextRange& accounts, const Locale& locale, const char* dash = " ~ ") {
    return accounts.described({"A/C No.:  Check all", "科目編號: 全選", "科目编号: 全选"},
                              account_range_label, locale, dash);
}

} // namespace tavo
