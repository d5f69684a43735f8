// A company for a test to fill, and to ask what it holds without going through the rules under test.
#pragma once

#include "gl_lib/chart.h"
#include "gl_lib/voucher_key.h"
#include "support/support.h"

namespace tavo {

struct TestLine {
    std::string acc_no;
    /// Positive is a debit, negative a credit.
    Money amount;
    std::string tr_desc;
    std::string docno;
    Date due_date;
    std::string ana_code;
};

struct TestVoucher {
    VoucherKey key;
    Date date;
    std::vector<TestLine> lines;
    std::string post = "0";
    std::string owed = "SU";
};

void add_accounts(Books& books, const std::vector<Account>& accounts);
/// With their headers; journal codes are created and their counters raised as needed.
void add_vouchers(Books& books, const std::vector<TestVoucher>& vouchers);

/// Debits less credits of the account's live lines in the period.
Money balance_of(Books& books, std::string_view acc_no, Period period = {{}, Date::latest()});
/// The live rows in the order of the file, written as `rows_of` writes those of a result set.
std::vector<std::string> rows_of(Table& table, const std::vector<std::string>& fields = {},
                                 CodePage code_page = CodePage::western());

/// The twelve tables, empty, in a scratch folder.
class TestBooks : private ScratchFolder, public Books {
public:
    explicit TestBooks(Widths widths = {});
    using Books::path;
};

} // namespace tavo
