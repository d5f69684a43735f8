/*
 * Moves the counter of a journal code up when a number is proposed or accepted, and back down once
 * the work on it has ended. `reserve_number` and `reset_counter` each commit a transaction of
 * their own, while `raise_counter` writes into its caller's. `is_abandoned` decides which headers
 * count as numbers in use.
 */
#include "accounts/rules/voucher_numbers.h"

namespace tavo {
namespace {

/// An abandoned header is rare, so the whole code is read only when the last header is one.
std::int64_t highest_in_use(Books& books, std::string_view j_code) {
    Tran& tran = books.tran();
    std::optional<Record> last = tran.find_last("code_no", {j_code});
    if (last && is_abandoned(books, *last)) {
        std::vector<Record> headers = tran.seek("code_no", {j_code});
        // Walks from the highest number down: with headers 7, 8 and 9, of which 8 and 9 are
        // abandoned, it stops at 7. If all are abandoned the result is 0.
        const auto in_use = std::find_if(headers.rbegin(), headers.rend(),
                                         [&](const Record& header) { return !is_abandoned(books, header); });
        last = in_use == headers.rend() ? std::nullopt : std::optional{*in_use};
    }
    return last ? (*last)[tran.j_no] : 0;
}

} // namespace

bool is_reserved_code(std::string_view j_code) {
    constexpr std::string_view reserved[] = {"IV", "SR", "AR", "PR", "PB", "AP"};
    // Trimmed, so that a code padded with blanks is recognised too.
    return std::ranges::find(reserved, trim(j_code)) != std::end(reserved);
}

Refused check_journal_code(Books& books, std::string_view j_code) {
    if (is_reserved_code(j_code))
        return EntryRefusal::reserved_code;
    if (!books.journal().find("j_code", {j_code}))
        return EntryRefusal{EntryRefusal::unknown_code, std::string{j_code}};
    return {};
}

std::optional<std::int64_t> reserve_number(Books& books, std::string_view j_code) {
    // While Tran is open here, no other copy takes the number back.
    books.tran();
    Transaction write{books};
    Journal& journal = books.journal();
    std::optional<Record> code = journal.find("j_code", {j_code});
    // An unknown code gives nothing, just like a full counter. The test precedes the addition, so
    // the counter never passes the highest number.
    if (!code || (*code)[journal.j_no] >= VoucherKey::highest_number)
        return std::nullopt;
    const std::int64_t number = (*code)[journal.j_no] + 1;
    write.update(code->set(journal.j_no, number));
    write.commit();
    return number;
}

void raise_counter(Transaction& write, Books& books, const VoucherKey& key) {
    Journal& journal = books.journal();
    // Never lowers: with the counter at 12, accepting number 5 leaves it at 12.
    if (std::optional<Record> code = journal.find("j_code", {key.j_code});
        code && (*code)[journal.j_no] < key.j_no)
        write.update(code->set(journal.j_no, key.j_no));
}

bool is_abandoned(Books& books, const Record& header) {
    Tran& tran = books.tran();
    if (!header[tran.tr_date].empty() || header[tran.post] == post_code::stock_system ||
        tran.is_row_locked(header.number()))
        return false;
    // A header that lost its date but still has lines is a real voucher, and its number must not
    // be given out again.
    return !books.gl().find("cno", VoucherKey::of(tran, header).values());
}

void reset_counter(Books& books, std::string_view j_code) try {
    if (is_reserved_code(j_code))
        return;
    Transaction write{books};
    if (!lan_excl(books, "Tran"))
        return;
    const std::int64_t highest = highest_in_use(books, j_code);
    Journal& journal = books.journal();
    // With the counter at 12 and 10 the highest number in use, it goes back to 10 and the next
    // proposal is 11. A counter that is too low is put right in the same way.
    if (std::optional<Record> code = journal.find("j_code", {j_code});
        code && (*code)[journal.j_no] != highest)
        write.update(code->set(journal.j_no, highest));
    write.commit();
} catch (const Error&) {
    // The save or the delete before this has happened, and must not be reported as failed.
}

} // namespace tavo
