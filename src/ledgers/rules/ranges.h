// The range conditions of the criteria screens.
#pragma once

#include "gl_lib/text_range.h"

namespace tavo {

/// Voucher numbers. Both bounds belong to it; 0 leaves that side open.
struct NumberRange {
    std::int64_t start = 0;
    std::int64_t end = 0;

    bool is_reversed() const { return end != 0 && end < start; }
    bool contains(std::int64_t number) const { return start <= number && (end == 0 || number <= end); }
};

constexpr Period all_dates{{}, Date::latest()};

/// The line of a ledger's heading that names its accounts.
inline QString rep_acc_con(const TextRange& accounts, const Locale& locale, const char* dash = " ~ ") {
    return accounts.described({"A/C No.:  Check all", "科目編號: 全選", "科目编号: 全选"},
                              account_range_label, locale, dash);
}

} // namespace tavo
