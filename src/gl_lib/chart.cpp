/*
 * Reads the account table once into a sorted list without duplicates, then builds the hash table
 * over it that `Chart::find` searches. The slots hold positions in that list, so it must not be
 * reordered or resized once they are filled.
 */
#include "gl_lib/chart.h"

namespace tavo {

Account Account::of(const ChtAcc& chart, const Row& row) {
    const auto text = [&](TextField field) { return std::string{row[field]}; };
    return {text(chart.acc_no), text(chart.acc_name), text(chart.acc_type), row[chart.ctrl_docno],
            text(chart.group1), text(chart.group2),   text(chart.group3)};
}

bool Account::is_profit_and_loss() const {
    constexpr std::string_view types[] = {"SALES", "COS",     "DISTCOST", "EXP",    "ADMINEXP",
                                          "OPEXP", "FINCOST", "TAX",      "OTH_INC"};
    return std::ranges::find(types, acc_type) != std::end(types);
}

Chart::Chart(Books& books) {
    ChtAcc& table = books.chtacc();
    table.scan([&](const Row& row) { accounts_.push_back(Account::of(table, row)); });
    // The sort must be stable: rows with equal numbers keep their table order, and `unique` then
    // keeps the first of them.
    std::ranges::stable_sort(accounts_, {}, &Account::acc_no);
    accounts_.erase(std::ranges::unique(accounts_, {}, &Account::acc_no).begin(), accounts_.end());

    // At least half the slots stay unused, which ends the search in `find` for a number that is
    // absent. Three accounts give 8 slots, none gives 2; a single slot would make `first_slot`
    // shift by 64 bits, which is undefined.
    slots_.resize(std::bit_ceil(2 * accounts_.size() + 2));
    for (std::uint32_t position = 0; position < accounts_.size(); ++position) {
        const std::string& acc_no = accounts_[position].acc_no;
        std::size_t at = first_slot(digest_of(acc_no));
        while (slots_[at].position != Slot::unused)
            at = next_slot(at);
        slots_[at] = {digest_of(acc_no), static_cast<std::uint32_t>(acc_no.size()), position};
    }
}

} // namespace tavo
