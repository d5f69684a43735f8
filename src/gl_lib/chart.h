// The chart of accounts in memory, for rules that look an account up for every line.
#pragma once

#include "gl_lib/books.h"

#include <bit>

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
        const std::uint64_t digest = digest_of(acc_no);
        for (std::size_t at = first_slot(digest); slots_[at].position != Slot::unused; at = next_slot(at))
            if (const Slot& slot = slots_[at];
                slot.digest == digest && slot.length == acc_no.size() &&
                (acc_no.size() <= sizeof digest || accounts_[slot.position].acc_no == acc_no))
                return &accounts_[slot.position];
        return nullptr;
    }
    /// Of one of this chart's own accounts.
    std::size_t position_of(const Account& account) const { return &account - accounts_.data(); }

private:
    struct Slot {
        static constexpr std::uint32_t unused = -1;

        std::uint64_t digest = 0;
        std::uint32_t length = 0;
        std::uint32_t position = unused;
    };

    /// A number of up to eight bytes is its own digest, which spares `find` a look at the account.
    static std::uint64_t digest_of(std::string_view acc_no) {
        std::uint64_t digest = 0;
        for (const char byte : acc_no)
            digest = std::rotl(digest, 8) + static_cast<unsigned char>(byte);
        return digest;
    }
    std::size_t first_slot(std::uint64_t digest) const {
        return digest * 0x9E3779B97F4A7C15 >> (64 - std::countr_zero(slots_.size()));
    }
    std::size_t next_slot(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

    std::vector<Account> accounts_;
    /// An open hash table; its size is a power of two.
    std::vector<Slot> slots_;
};

} // namespace tavo
