// A batch of vouchers, chosen in one of four ways, and its posting.
#pragma once

#include "gl_lib/books.h"
#include "gl_lib/voucher_key.h"
#include "platform/store/result_set.h"

#include <set>

namespace tavo {

/// Both ends of a range belong to it; one of numbers or codes is empty until both are chosen. Only the
/// values of the chosen way count.
struct Batch {
    enum Way { by_numbers = 1, by_codes, by_dates, by_user };

    Way way = by_numbers;
    std::string j_code;
    std::int64_t first_no = 0;
    std::int64_t last_no = 0;
    std::string first_code;
    std::string last_code;
    Period dates;
    /// Who saved the vouchers last.
    std::string user_id;
};

/// Tells which lines and headers belong to a batch. Good for as long as the Reading that it was made in.
class BatchFilter {
public:
    BatchFilter(Books& books, Batch batch);

    template <class LinesOrHeaders>
    bool takes(const LinesOrHeaders& table, const Row& row) const {
        const std::string_view j_code = row[table.j_code];
        switch (batch_.way) {
        case Batch::by_numbers:
            return batch_.first_no > 0 && j_code == batch_.j_code && batch_.first_no <= row[table.j_no] &&
                   row[table.j_no] <= batch_.last_no;
        case Batch::by_codes:
            return !batch_.first_code.empty() && batch_.first_code <= j_code && j_code <= batch_.last_code;
        case Batch::by_dates:
            return batch_.dates.contains(row[table.tr_date]);
        case Batch::by_user:
            return users_vouchers_.contains(VoucherKey::of(table, row));
        }
        return false;
    }

private:
    Batch batch_;
    std::set<VoucherKey> users_vouchers_;
};

/// Marks the batch's lines and headers as posted. A voucher that somebody has open is left out whole;
/// returns how many were.
std::size_t post_batch(Books& books, const Batch& batch);

// What a batch is chosen from.

/// Ascending.
std::vector<std::int64_t> voucher_numbers_of(Books& books, std::string_view j_code);
/// Id and name, in the order of the ids.
ResultSet owner_list(Books& books, const Locale& locale);

} // namespace tavo
