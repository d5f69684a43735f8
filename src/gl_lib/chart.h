// The chart of accounts in memory, for rules that look an account up for every line.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

struct Account {
    std::string acc_no;
    std::string acc_name;
    std::string acc_type;
    bool ctrl_docno = false;
    std::string group1;
    std::string group2;
    std::string group3;

    static Account of(const ChtAcc& chart, const Row& row);
    /// Whether its type is one of the nine whose lines make up the profit.
    bool is_profit_and_loss() const;
};

/// The live accounts in order of their numbers. Of two rows with one number, the first counts.
class Chart {
public:
    explicit Chart(Books& books);

    auto begin() const { return accounts_.begin(); }
    auto end() const { return accounts_.end(); }
    std::size_t size() const { return accounts_.size(); }
    bool empty() const { return accounts_.empty(); }
    const Account& operator[](std::size_t position) const { return accounts_[position]; }

    /// `acc_no` has no trailing blanks. Null when there is no such account.
    const Account* find(std::string_view acc_no) const {
        for (std::size_t slot = first_slot(acc_no); slots_[slot] != 0;
             slot = (slot + 1) & (slots_.size() - 1))
            if (const Account& account = accounts_[slots_[slot] - 1]; account.acc_no == acc_no)
                return &account;
        return nullptr;
    }
    /// Of one of this chart's own accounts.
    std::size_t position_of(const Account& account) const { return &account - accounts_.data(); }

private:
    std::size_t first_slot(std::string_view acc_no) const {
        std::uint64_t hash = 0;
        for (const char byte : acc_no)
            hash = hash * 131 + static_cast<unsigned char>(byte);
        return (hash * 0x9E3779B97F4A7C15 >> 32) & (slots_.size() - 1);
    }

    std::vector<Account> accounts_;
    /// An open hash table of positions plus one; its size is a power of two.
    std::vector<std::uint32_t> slots_;
};

} // namespace tavo
