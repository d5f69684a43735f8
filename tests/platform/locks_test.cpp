#include "platform/stock_table.h"
#include "support/second_process.h"

#include <deque>

namespace tavo {
namespace {

struct Locks : testing::Test, ScratchFolder {
    Locks() { create_stock(path(), 3); }

    Folder folder{path()};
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
    EXPECT_TRUE(stock.lock_row(1));
    EXPECT_EQ(stock.rows().size(), 3);

    other.resume();
    other.wait_for_pause();
    EXPECT_FALSE(stock.lock_row(1));
    EXPECT_FALSE(folder.is_free("Stock"));

    other.kill();
    EXPECT_TRUE(stock.lock_file());
    EXPECT_TRUE(folder.is_free("Stock"));
}

TEST_F(Locks, ExclusiveUseKeepsOthersOutUntilItsHolderDies) {
    SecondProcess other{[&] {
        Folder own{path()};
        const ExclusiveUse alone{own, {"stock"}};
        Transaction write{own};
        write.append(Stock::in(own).item("B", 1));
        SecondProcess::pause();
    }};
    other.wait_for_pause();
    EXPECT_EQ(error_of([&] { Stock::in(folder); }).number, ErrorNumber::in_use);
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
    stock.scan([&](const Row& row) { EXPECT_EQ(row[stock.no], row.number()); });
}

} // namespace tavo
