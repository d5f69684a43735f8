/*
 * Breaks commits off at chosen disk calls, damages the journal or lets an outside program append,
 * then opens the folder again and looks for the state before or after, never a mixture. The
 * functions that change or read the tables open a Folder of their own, so they can run on a copy
 * or in a process that is to die. Opening is what deals with a live journal, so tampering after a
 * crash comes before the next open.
 */
#include "platform/stock_table.h"

namespace tavo {
namespace {

void change_two_tables(const Path& path) {
    Folder folder{path};
    Stock& stock = Stock::in(folder);
    Stock& orders = Stock::in(folder, "Orders");
    Transaction write{folder};
    write.remove(stock.read(1));
    write.update(stock.read(3).set(stock.code, "0"));
    for (int number = 1; number <= 3; ++number)
        write.append(stock.item("B", number));
    write.append(orders.item("C", 1));
    write.commit();
}

void replace_files(const Path& path) {
    Folder folder{path};
    const ExclusiveUse alone{folder, {"Stock"}};
    Transaction write{folder};
    extend_table(write, Stock::in(folder), {Field::text("code", 9), Field::text("note", 5)});
    write.append(Stock::in(folder, "Orders").item("C", 1));
    write.put_file("NOTES.TXT", "new");
    write.put_file("FRESH.TXT", "fresh");
    write.remove_file("GONE.TXT");
    write.commit();
}

/// The files, and what the index says of them.
std::string state_with_order(const Path& path) {
    // The open comes first, so that a recovery is over before state_of_files looks at the files.
    Folder folder{path};
    EXPECT_TRUE(folder.has_table("Stock"));
    Stock& stock = Stock::in(folder);
    return stock.listed(stock.seek("code_no")) + "\n" + state_of_files(path);
}

struct Transactions : testing::Test, ScratchFolder {
    Transactions() {
        create_stock(path(), 3);
        create_stock(path(), 0, "Orders");
    }

    /// Leaves `change_two_tables` with everything written but the journal still live.
    void crash_before_retiring() const {
        const ScratchFolder trial;
        copy_folder(path(), trial.path());
        // A trial run on a copy counts the disk calls. The last two empty the journal and sync it,
        // so a kill at call size - 1 strikes the emptying, with all tables written.
        const auto calls = disk_calls_of([&] { change_two_tables(trial.path()); });
        run_with_fault(Fault::kill, static_cast<int>(calls.size()) - 1, [&] { change_two_tables(path()); });
        ASSERT_TRUE(UndoJournal::is_live(path()));
    }
};

} // namespace

TEST_F(Transactions, RowsOfTwoTablesAreWrittenWhollyOrNotAtAll) {
    expect_all_or_nothing(path(), change_two_tables, state_with_order);
}

TEST_F(Transactions, FilesAreReplacedWhollyOrNotAtAll) {
    for (const char* name : {"notes.txt", "Notes.txt", "GONE.TXT"})
        write_file_atomically(path() / name, name);
    expect_all_or_nothing(path(), replace_files, state_with_order);
}

TEST_F(Transactions, ADamagedJournalLeavesTheTablesWholeOrShutsTheFolder) {
    for (const char* name : {"notes.txt", "GONE.TXT"})
        write_file_atomically(path() / name, name);
    for (const auto& operation : {change_two_tables, replace_files}) {
        const DamageCount count = expect_whole_or_refused(path(), operation, 40, state_with_order);
        EXPECT_GT(count.damaged.before, 0);
        EXPECT_GT(count.damaged.refused, 0);
    }
}

// What a power cut would leave depends on this order alone.
TEST_F(Transactions, EachStepIsOnTheDiskBeforeTheNextBegins) {
    std::vector<std::string> calls = disk_calls_of([&] { change_two_tables(path()); });
    // Neighbouring repeats fall together, as the order counts and not the number of writes to a
    // file.
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    // The journal is on the disk before a table is touched, and the tables are synced before it is
    // emptied. Emptied sooner, it could not undo tables that a power cut left half written.
    EXPECT_THAT(calls, testing::ElementsAre("pwrite STOCK.TAG", "fsync STOCK.TAG", "pwrite TAVO.JNL",
                                            "fsync TAVO.JNL", "pwrite TAVO.JNL", "fsync TAVO.JNL",
                                            "pwrite STOCK.DBF", "pwrite ORDERS.DBF", "fsync STOCK.DBF",
                                            "fsync ORDERS.DBF", "ftruncate TAVO.JNL", "fsync TAVO.JNL"));
}

TEST_F(Transactions, ARowAppendedFromOutsideSurvivesTheRecovery) {
    std::string row;
    {
        Folder folder{path()};
        row = Stock::in(folder).item("X", 9).bytes();
    }
    // Strikes each disk call in turn. The last round has no call left to strike and so checks the
    // completed commit too.
    bool struck = true;
    for (int nth = 1; struck; ++nth) {
        const ScratchFolder copy;
        copy_folder(path(), copy.path());
        struck = run_with_fault(Fault::kill, nth, [&] { change_two_tables(copy.path()); }).struck;
        // Comes before the folder is opened again, so that the recovery meets a file one row
        // longer than the writer left it.
        append_from_outside(copy / "STOCK.DBF", row);

        Folder folder{copy.path()};
        Stock& stock = Stock::in(folder);
        const bool happened = Stock::in(folder, "Orders").row_count() == 1;
        EXPECT_EQ(stock.listed(stock.rows()), happened ? "A2 03 B1 B2 B3 X9" : "A1 A2 A3 X9") << nth;
    }
}

TEST_F(Transactions, ARowAppendedFromOutsideMeanwhileIsNeverOverwritten) {
    Folder folder{path()};
    Stock& stock = Stock::in(folder);
    Transaction write{folder};
    write.append(stock.item("B", 1));
    // Both new rows want to be row 4. The commit must notice the outsider's row and give way to
    // it.
    append_from_outside(stock.path(), stock.item("X", 9).bytes());
    EXPECT_EQ(error_of([&] { write.commit(); }).number, ErrorNumber::in_use);
    EXPECT_EQ(stock.listed(stock.rows()), "A1 A2 A3 X9");
}

TEST_F(Transactions, AJournalIsNotRolledBackIntoAnotherTable) {
    crash_before_retiring();
    const ScratchFolder other;
    create_stock(other.path(), 1);
    // The journal left by the crash tells of the former Stock; rolled back into this one, it would
    // spoil the only row.
    rename_file(other / "STOCK.DBF", path() / "STOCK.DBF");
    remove_file(path() / "ORDERS.DBF");
    const std::string restored = read_file(path() / "STOCK.DBF");

    EXPECT_THAT(state_with_order(path()), testing::StartsWith("A1\n"));
    EXPECT_EQ(read_file(path() / "STOCK.DBF"), restored);
}

TEST_F(Transactions, WhatADeadWriterHadStagedIsRemovedByTheNextOne) {
    const auto files_before = files_in(path()).size();
    run_with_fault(Fault::kill, 2, [&] { replace_files(path()); });
    EXPECT_GT(files_in(path()).size(), files_before);
    change_two_tables(path());
    EXPECT_EQ(files_in(path()).size(), files_before);
}

TEST_F(Transactions, ARowReadBeforeTheTransactionIsRefused) {
    Folder folder{path()};
    // Even unchanged, the record is refused: somebody else could have written the row between the
    // read and the transaction.
    const Record stale = Stock::in(folder).read(1);
    Transaction write{folder};
    EXPECT_THROW(write.update(stale), Error);
}

} // namespace tavo
