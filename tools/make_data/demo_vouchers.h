// Unfolds data/demo/vouchers.txt, whose head describes its form, into the vouchers of two years.
#pragma once

#include "platform/text/date.h"
#include "platform/text/money.h"

#include <vector>

namespace tavo {

/// Preparing a program folder moves these to last year and this year. Neither has a 29 February.
constexpr Period demo_years{{2022, 1, 1}, {2023, 12, 31}};

struct DemoLine {
    std::string acc_no;
    Money debit;
    Money credit;
    std::string docno;
    /// When the document is due, or the bank line presented.
    Date due_date;
};

struct DemoVoucher {
    std::string j_code;
    Date date;
    std::string particular;
    std::vector<DemoLine> lines;
};

/// In the order of their dates.
std::vector<DemoVoucher> read_demo_vouchers(const Path& file);

} // namespace tavo
