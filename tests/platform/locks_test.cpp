/*
 * Plays the store's locks off against a holder in another process, or against a second Folder on
 * the same path. Where the parent must find a lock held, the child takes it and pauses, and the
 * parent goes on only after wait_for_pause. Then resume lets the child continue, or kill ends it
 * as a crash would.
 */
#include "platform/stock_table.h"
#include "support/second_process.h"

#include <deque>
#include <thread>

namespace tavo {
namespace {

struct Locks : testing::Test, ScratchFolder {
    Locks() { create_stock(path(), 3); }

    Folder folder{path()};
};

/// Holds the commit lock as the outside writer of docs/files.md does, with the turnstile first, and lets
/// go when it ends.
SecondProcess outside_writer(const Path& folder) {
    return SecondProcess{[folder] {
        File locks{folder / lock_file_name, File::update};
        ASSERT_TRUE(locks.try_lock(lock_bytes::turnstile, Sharing::exclusive));
        ASSERT_TRUE(locks.try_lock(lock_bytes::commit, Sharing::exclusive));
        SecondProcess::pause();
        // After resume the locks stay held for another 700 ms, which at about ten reports a second
        // makes some seven, above the four that the waiting test asks for.
        std::this_thread::sleep_for(std::chrono::milliseconds{700});
    }};
}

struct Hearer : LockWaiting {
    // Returning false ends the wait: with a limit of 0 the first report, at 0 ms, already fails 0
    // < 0 and the caller gets FolderBusy.
    bool waiting(std::chrono::milliseconds so_far) override {
        told.push_back(so_far);
        return so_far < gives_up_after;
    }
    void over() override { ++overs; }

    std::chrono::milliseconds gives_up_after = longest_lock_wait;
    std::vector<std::chrono::milliseconds> told;
    int overs = 0;
};

} // namespace

TEST_F(Locks, RowAndFileLocksExcludeEachOtherUntilTheirHolderDies) {
    SecondProcess other{[&] {
        Folder own{path()};
        std::optional<Lock> lock = Stock::in(own).lock_row(2);
        SecondProcess::pause();
        lock.reset();
        lock = Stock::in(own).lock_file();
        SecondProcess::pause();
    }};
    Stock& stock = Stock::in(folder);
    other.wait_for_pause();
    EXPECT_TRUE(stock.is_row_locked(2));
    EXPECT_FALSE(stock.lock_row(2));
    EXPECT_FALSE(stock.lock_file());
    // The Lock is a temporary and goes at the end of the line. Were it kept, the child's lock_file
    // after resume would be refused, as its row lock refuses ours above.
    EXPECT_TRUE(stock.lock_row(1));
    EXPECT_EQ(stock.rows().size(), 3);

    other.resume();
    other.wait_for_pause();
    EXPECT_FALSE(stock.lock_row(1));
    EXPECT_FALSE(folder.is_free("Stock"));

    other.kill();
    EXPECT_TRUE(stock.lock_file());
    // Free although `stock` is still open here, so a folder's own use does not count against it.
    EXPECT_TRUE(folder.is_free("Stock"));
}

TEST_F(Locks, ExclusiveUseKeepsOthersOutUntilItsHolderDies) {
    SecondProcess other{[&] {
        Folder own{path()};
        const ExclusiveUse alone{own, {"stock"}};
        Transaction write{own};
        // Never committed, so the count of 3 after the kill also shows that a transaction cut off
        // before its commit leaves no row.
        write.append(Stock::in(own).item("B", 1));
        SecondProcess::pause();
    }};
    other.wait_for_pause();
    EXPECT_EQ(error_of([&] { Stock::in(folder); }).number, ErrorNumber::in_use);
    // Names the table that stands in the way, not the first one asked for, and matches it with the
    // holder's "stock" whatever the case.
    EXPECT_EQ((ExclusiveUse{folder, {"Orders", "Stock"}}.refused()), "Stock");

    other.kill();
    EXPECT_EQ(Stock::in(folder).row_count(), 3);
}

TEST_F(Locks, ATableThatWasOpenIsSharedAgainAfterExclusiveUse) {
    Folder other{path()};
    Stock::in(folder);
    EXPECT_TRUE((ExclusiveUse{folder, {"Stock", "Orders"}}));
    EXPECT_TRUE(other.is_free("Orders"));
    EXPECT_FALSE(other.is_free("Stock"));
    Stock::in(other);
    EXPECT_FALSE((ExclusiveUse{folder, {"Stock"}}));
    other.close_all();
    EXPECT_TRUE(folder.is_free("Stock"));
}

TEST_F(Locks, ACommitLockHeldElsewhereIsWaitedForWithinABoundAndThenRefusesTheStep) {
    using std::chrono::milliseconds;
    Stock& stock = Stock::in(folder);
    Hearer hearer;
    folder.tell_waits_to(&hearer);
    {
        SecondProcess writer = outside_writer(path());
        writer.wait_for_pause();
        writer.resume();
        const Reading reading{folder};
        EXPECT_EQ(writer.wait(), Ending::completed);
    }
    EXPECT_EQ(hearer.overs, 1);
    ASSERT_GE(hearer.told.size(), 4);
    for (std::size_t told = 1; told < hearer.told.size(); ++told)
        EXPECT_GE(hearer.told[told] - hearer.told[told - 1], milliseconds{99});

    SecondProcess writer = outside_writer(path());
    writer.wait_for_pause();
    hearer = {};
    hearer.gives_up_after = milliseconds{0};
    EXPECT_THROW(const Reading reading{folder}, FolderBusy);
    EXPECT_EQ(hearer.told, std::vector{milliseconds{0}});
    EXPECT_EQ(hearer.overs, 1);

    hearer = {};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(
        {
            Transaction write{folder};
            write.append(stock.item("Z", 9));
            write.commit();
        },
        FolderBusy);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, longest_lock_wait);
    EXPECT_LT(waited, longest_lock_wait + std::chrono::seconds{3});
    // Some ten times a second, and the last word once.
    EXPECT_GE(hearer.told.size(), 8 * longest_lock_wait.count());
    EXPECT_LE(hearer.told.size(), 11 * longest_lock_wait.count());
    EXPECT_EQ(hearer.overs, 1);

    writer.kill();
    EXPECT_EQ(stock.rows().size(), 3);
    {
        Transaction write{folder};
        write.append(stock.item("Z", 9));
        write.commit();
    }
    EXPECT_EQ(stock.rows().size(), 4);
    EXPECT_EQ(hearer.overs, 1) << "no wait, no word";
}

TEST_F(Locks, WritersLoseNothingAndReadersSeeOnlyWholeTransactions) {
    create_stock(path(), 3, "Orders");
    constexpr int writers = 3;
    constexpr int rounds = 60;
    const auto write_rounds = [&] {
        Folder own{path()};
        Stock& stock = Stock::in(own);
        Stock& orders = Stock::in(own, "Orders");
        for (int round = 0; round < rounds; ++round) {
            Transaction write{own};
            // Read inside the transaction: two writers that took the last number outside it could
            // both see 3 and both append A4.
            const std::int64_t next = stock.find_last("code_no").value()[stock.no] + 1;
            write.append(stock.item("A", next));
            write.update(orders.read(3).set(orders.no, next));
            write.commit();
        }
    };
    const auto read_rounds = [&] {
        Folder own{path()};
        for (int round = 0; round < writers * rounds; ++round) {
            const Reading reading{own};
            Stock& orders = Stock::in(own, "Orders");
            // Both start at 3, and each commit adds one Stock row and puts its number in Orders,
            // so after the first round both are 4. A reader that caught one table before a commit
            // and the other after it would see them differ.
            ASSERT_EQ(Stock::in(own).rows().size(), orders.find_last("code_no").value()[orders.no]);
        }
    };
    std::deque<SecondProcess> processes;
    for (int writer = 0; writer < writers; ++writer) {
        processes.emplace_back(write_rounds);
        processes.emplace_back(read_rounds);
    }
    for (SecondProcess& process : processes)
        EXPECT_EQ(process.wait(), Ending::completed);

    Stock& stock = Stock::in(folder);
    EXPECT_EQ(stock.row_count(), 3 + writers * rounds);
    // The 3 + 3 * 60 = 183 rows are numbered without gap or repeat in the order of the commits; a
    // lost or doubled number would part from its row number.
    stock.scan([&](const Row& row) { EXPECT_EQ(row[stock.no], row.number()); });
}

} // namespace tavo
