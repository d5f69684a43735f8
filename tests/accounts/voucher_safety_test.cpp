// No voucher is lost or halved, whoever else is at work and whatever fails.
#include "accounts/rules/voucher_entry.h"
#include "accounts/rules/voucher_rows.h"
#include "accounts/rules/voucher_templates.h"
#include "statements/rules/trial_balance.h"
#include "support/faults.h"
#include "support/second_process.h"
#include "support/test_books.h"

#include <deque>
#include <fstream>
#include <random>
#include <thread>

namespace tavo {
namespace {

using namespace std::chrono_literals;

constexpr Period year{{2024, 1, 1}, {2024, 12, 31}};

/// A voucher that can be told from any other, and from any part of itself: `stamp` cents a line.
EntryLines stamped_lines(int stamp) {
    const int debits = 1 + stamp % 5;
    std::vector<EntryLine> lines(debits, {.acc_no = "5000", .debit = Money::from_cents(stamp)});
    lines.push_back({.acc_no = "1010", .credit = Money::from_cents(stamp * debits)});
    return EntryLines{lines};
}

struct VoucherSafety : testing::Test {
    VoucherSafety() {
        add_accounts(books, {{"1010", "Bank", "CA"}, {"5000", "Rent", "OPEXP"}});
        add_vouchers(books, {{{"JV", 1}, year.start, {{"5000", 1_money}, {"1010", -1_money}}}});
        books.close_all();
    }

    TestBooks books;
    const CurrentUser supervisor{.gcuserid = "SU", .glsuper = true};
};

/// Saves or deletes voucher JV 1 in books of its own.
std::function<void(const Path&)> change_first(const CurrentUser& user, Refused (VoucherEntry::*finish)()) {
    return [=](const Path& copy) {
        Books own{copy};
        // Keeps the counter's reset, which is a write of its own, out of the picture.
        Books other{copy};
        other.tran();
        VoucherEntry entry{own, user, year};
        entry.open_listed({"JV", 1});
        entry.lines = stamped_lines(7);
        EXPECT_FALSE((entry.*finish)());
    };
}

/// The write of a new voucher's save: the header that has held its number since it was proposed gets the
/// date and the lines.
void save_second(const Path& copy) {
    Books own{copy};
    Transaction write{own};
    append_lines(write, own, {"JV", 2}, year.end, stamped_lines(7));
    put_header(write, own, {"JV", 2}, year.end, "SU");
    write.commit();
}

struct VoucherWrites : VoucherSafety {
    VoucherWrites() {
        VoucherEntry entry{books, supervisor, year};
        EXPECT_FALSE(entry.choose_code("JV"));
        EXPECT_FALSE(entry.check_editrights(2));
        books.close_all();
    }

    const std::function<void(const Path&)> writes[3] = {save_second,
                                                        change_first(supervisor, &VoucherEntry::save),
                                                        change_first(supervisor, &VoucherEntry::remove)};
};

TEST_F(VoucherWrites, HappenWhollyOrNotAtAll) {
    for (const auto& write : writes)
        expect_all_or_nothing(books.path(), write);

    store_template(books, {"RENT", "Rent", "JV", "SU"}, stamped_lines(1));
    expect_all_or_nothing(books.path(), [](const Path& copy) {
        Books own{copy};
        store_template(own, {"RENT", "Higher rent", "JV", "A"}, stamped_lines(2));
    });
}

TEST_F(VoucherWrites, ADamagedJournalLeavesThemWholeOrShutsTheBooks) {
    for (const auto& write : writes) {
        const DamageCount count = expect_whole_or_refused(books.path(), write, 40);
        EXPECT_GT(count.damaged.before, 0);
        EXPECT_GT(count.damaged.refused, 0);
    }
}

/// Voucher numbers and their stamps.
using Owned = std::map<std::int64_t, int>;

/// Enters, changes and deletes at random, and fights the others for the low numbers. Its diary has
/// "NUMBER STAMP " before each write (stamp 0 deletes), and the answer after it.
void keep_books(const Path& folder, const std::string& user_id, const Path& diary_file, unsigned seed) {
    Books books{folder};
    VoucherEntry entry{books, {.gcuserid = user_id}, year};
    std::ofstream diary{diary_file};
    std::mt19937 random{seed};
    for (int stamp = 1; stamp <= 120; ++stamp, entry.revert()) {
        ASSERT_FALSE(entry.choose_code("JV"));
        if (entry.check_editrights(random() % 3 == 0 ? entry.mj_no : 2 + random() % 12))
            continue;
        const bool deletes = entry.can_delete() && random() % 2 == 0;
        entry.mtr_date = year.end;
        entry.lines = stamped_lines(stamp);
        diary << entry.mj_no << ' ' << (deletes ? 0 : stamp) << ' ' << std::flush;
        const Refused refused = deletes ? entry.remove() : entry.save();
        ASSERT_TRUE(!refused || refused == EntryRefusal::ledger_locked);
        diary << (refused ? "refused" : "done") << std::endl;
    }
}

/// What the books may hold: without and with the write, if any, that was never answered.
std::vector<Owned> promised_by(const Path& diary_file) {
    std::ifstream diary{diary_file};
    Owned answered;
    std::int64_t j_no = 0;
    for (int stamp = 0; diary >> j_no >> stamp;) {
        Owned next = answered;
        next[j_no] = stamp;
        std::erase_if(next, [](const auto& voucher) { return voucher.second == 0; });
        std::string answer;
        if (!(diary >> answer))
            return {answered, next};
        if (answer == "done")
            answered = next;
    }
    return {answered};
}

/// By owner. Fails the test on a key held twice, half a voucher, or a line without a header.
std::map<std::string, Owned> vouchers_in(Books& books) {
    std::map<std::string, Owned> found;
    std::set<VoucherKey> keys;
    std::size_t lines = 0;
    Tran& tran = books.tran();
    for (const Record& header : tran.rows()) {
        const Voucher voucher = read_voucher(books, VoucherKey::of(tran, header));
        SCOPED_TRACE(voucher.key.shown());
        EXPECT_TRUE(keys.insert(voucher.key).second);
        EXPECT_EQ(voucher.date, header[tran.tr_date]);
        if (voucher.lines.empty())
            continue;
        const int stamp = static_cast<int>(voucher.lines[0].debit.cents());
        EXPECT_EQ(voucher.lines.size(), stamped_lines(stamp).size());
        EXPECT_TRUE(voucher.lines.totals().balance());
        found[std::string{header[tran.owed]}][voucher.key.j_no] = stamp;
        lines += voucher.lines.size();
    }
    EXPECT_EQ(lines, books.gl().rows().size());
    return found;
}

void audit_until(const Path& folder, const Path& stop_file) {
    Books books{folder};
    do {
        const TrialBalance rows = trial_balance(books, {.period = year});
        ASSERT_EQ(rows.get(0, rows.cf_balance) + rows.get(1, rows.cf_balance), Money{});
        ASSERT_NE(rows.get(0, rows.cf_balance), Money{});
    } while (!exists(stop_file));
}

TEST_F(VoucherSafety, FourOperatorsOneOfWhomIsKilled) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random{seed};
    const ScratchFolder diaries;
    const std::string users[] = {"A", "B", "C", "D"};

    SecondProcess auditor{[&] { audit_until(books.path(), diaries / "stop"); }};
    std::deque<SecondProcess> operators;
    for (const std::string& user : users)
        operators.emplace_back(
            [&, own_seed = random()] { keep_books(books.path(), user, diaries / user, own_seed); });

    const std::size_t victim = random() % operators.size();
    std::this_thread::sleep_for(20ms + random() % 200'000 * 1us);
    operators[victim].kill();
    for (SecondProcess& process : operators)
        EXPECT_NE(process.wait(), Ending::failed);
    std::ofstream{diaries / "stop"}.close();
    EXPECT_EQ(auditor.wait(), Ending::completed);

    std::map<std::string, Owned> found = vouchers_in(books);
    for (const std::string& user : users) {
        EXPECT_THAT(promised_by(diaries / user), testing::Contains(found[user])) << "user " << user;
        EXPECT_TRUE(user == users[victim] || !found[user].empty());
    }
}

} // namespace
} // namespace tavo
