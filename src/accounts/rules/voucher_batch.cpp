/*
 * Marks a batch's ledger lines and headers as posted, and lists the numbers and owners a batch is
 * picked from. One BatchFilter judges the rows of both Gl and Tran, and one Transaction carries
 * both scans, so lines and headers are committed together.
 */
#include "accounts/rules/voucher_batch.h"

namespace tavo {
namespace {

std::set<VoucherKey> open_vouchers(Tran& tran) {
    std::set<VoucherKey> keys;
    tran.scan([&](const Row& header) {
        if (tran.is_row_locked(header.number()))
            keys.insert(VoucherKey::of(tran, header));
    });
    return keys;
}

} // namespace

BatchFilter::BatchFilter(Books& books, Batch batch) : batch_(std::move(batch)) {
    // A repaired header has no owner, and must not pass for the voucher of a user who was not chosen.
    if (batch_.way != Batch::by_user || is_blank(batch_.user_id))
        return;
    // The owner is read from the headers, so the user's keys are collected once here, and `takes`
    // then looks up lines and headers alike by key.
    Tran& tran = books.tran();
    tran.scan([&](const Row& header) {
        if (header[tran.owed] == batch_.user_id)
            users_vouchers_.insert(VoucherKey::of(tran, header));
    });
}

std::size_t post_batch(Books& books, const Batch& batch) {
    Transaction write{books};
    const BatchFilter filter{books, batch};
    // Taken once, before both scans, so that a voucher's lines and its header meet the same
    // decision.
    const std::set<VoucherKey> open = open_vouchers(books.tran());
    // A set, because an open voucher turns up once for each unposted line and again for its
    // header, yet counts as one.
    std::set<VoucherKey> skipped;
    const auto post_rows = [&](auto& table) {
        table.scan([&](const Row& row) {
            if (row[table.post] == post_code::posted || !filter.takes(table, row))
                return;
            if (const VoucherKey key = VoucherKey::of(table, row); open.contains(key))
                skipped.insert(key);
            else
                write.update(Record{row}.set(table.post, post_code::posted));
        });
    };
    post_rows(books.gl());
    post_rows(books.tran());
    write.commit();
    return skipped.size();
}

std::vector<std::int64_t> voucher_numbers_of(Books& books, std::string_view j_code) {
    std::vector<std::int64_t> numbers;
    Tran& tran = books.tran();
    tran.scan([&](const Row& header) {
        if (header[tran.j_code] == j_code)
            numbers.push_back(header[tran.j_no]);
    });
    std::ranges::sort(numbers);
    return numbers;
}

ResultSet owner_list(Books& books, const Locale& locale) {
    User& users = books.user();
    ResultSet rows{locale.code_page};
    const TextColumn user_id = rows.text("user_id", users.user_id.width);
    const TextColumn full_name = rows.text("full_name", users.full_name.width);
    for (const Record& user : users.seek("user_id"))
        rows.add().set(user_id, user[users.user_id]).set(full_name, user[users.full_name]);
    return rows;
}

} // namespace tavo
