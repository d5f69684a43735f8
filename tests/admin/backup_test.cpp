/*
 * Packs a company's folder into a zip archive, logs it, and restores it after the books have
 * changed, with comparisons by table rows or by the state of the files. The fixture ties the
 * pieces together: a backup writes to the member archive and to the log in bak, the log then
 * offers that archive, and a restore takes the first one offered. Most tests therefore back up
 * first, change the books next, and restore last. Some strike a run at a chosen disk call or let a
 * second process hold a table or write vouchers meanwhile.
 */
#include "admin/admin_support.h"
#include "admin/rules/backup.h"
#include "admin/rules/company_archive.h"
#include "admin/rules/restore.h"
#include "admin/rules/widening.h"
#include "platform/archive/zip.h"
#include "support/faults.h"
#include "support/random_books.h"
#include "support/test_installation.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The odd seven seconds are there to be seen again in the logged times: sixty seconds later has to
// read 12:01:07.
const QDateTime noon{{2024, 3, 5}, {12, 0, 7}};

/// Takes the first live row of each of the twelve tables away.
void remove_a_row_of_each(Books& books) {
    // Needs a live row in each table, since front() takes the first row without looking whether
    // there is one. The caller asserts that before it comes here.
    Transaction write{books};
    for (const std::string& table : gatable)
        write.remove(Open_Table(books, table).rows().front());
    write.commit();
}

// A small ledger of two accounts and one voucher with its settings saved, a program folder, and a
// folder that takes both the archives and their log.
class BackupAndRestore : public testing::Test {
protected:
    BackupAndRestore() {
        add_small_ledger(books);
        put_settings(books, settings);
    }

    // The target is the member archive, so a test redirects its next backup by assigning to that
    // member. Tests that need the reason for a failure call back_up themselves and look at the
    // other fields of its result.
    bool backed_up(Books& company, const char* user = "SU", const QDateTime& now = noon) {
        return back_up(company, {archive, bak.path(), user, now}).done;
    }
    // Asks the log for the archives that belong to this company's folder or to the program folder,
    // the newest first.
    std::vector<LoggedArchive> offered_to(const Books& company) {
        return logged_archives(bak.path(), company.path(), root.path());
    }
    // Needs a logged archive: with an empty log, at(0) throws std::out_of_range and the test fails
    // there.
    RestoreOutcome restore_newest() {
        return restore(books, root, settings, {offered_to(books).at(0), bak.path(), "SU"});
    }
    // Adds two lines that balance, 7 and -7, so the ledger grows from two rows to four and differs
    // from what was backed up.
    void add_second_voucher() {
        add_vouchers(books, {{{"JV", 2}, {2024, 4, 1}, {{"1010", 7_money}, {"4010", -7_money}}}});
    }

    ScratchFolder program_folder;
    // Members are built in the order of their declaration, so the folder has to stand before the
    // tables opened in it, and bak before the archive path made from it.
    RootTables root{program_folder.path()};
    ScratchFolder bak;
    Path archive = bak / "A.ZIP";
    TestBooks books;
    CompanySettings settings;
};

TEST_F(BackupAndRestore, BringsBackEveryRowAndTheWidths) {
    // A company of its own with rows in all twelve tables, because the small ledger of the fixture
    // leaves several of them empty.
    TestBooks full;
    fill_at_random(full, 1, 200);
    add_the_other_rows(full);
    // Reindexing can add and drop voucher headers and reset counters, so it comes before the
    // snapshot that the restored rows are compared with.
    ASSERT_EQ(reindex(full, "SU"), std::nullopt);
    const auto before = all_rows(full.path());
    // A table that was empty from the start would compare equal even if the restore had skipped
    // it, and the removal below needs a row to take.
    for (const auto& [table, rows] : before)
        ASSERT_FALSE(rows.empty()) << table;
    ASSERT_TRUE(backed_up(full));

    // The books are changed in several ways at once: rows removed, a voucher added, fields widened
    // and a strange index file laid beside the ledger. The restore has to undo them all.
    remove_a_row_of_each(full);
    add_vouchers(full, {{{"ZZ", 1}, {2024, 4, 1}, {{"1010", 7_money}}}});
    ASSERT_EQ(widen_fields(full, settings, widest), std::nullopt);
    // Shows that the lookup does find the new voucher now, so that its absence after the restore
    // means something.
    ASSERT_TRUE(full.gl().find("j_code", {"ZZ"}));
    write_file_atomically(full.path() / "Gl.cdx", "another program's index");

    ASSERT_TRUE(restore(full, root, settings, {offered_to(full).at(0), bak.path(), "SU"}).done);
    EXPECT_EQ(all_rows(full.path()), before);
    // The restore also puts the widths in the caller's settings back, which widen_fields had
    // raised to the widest; otherwise they would no longer fit the restored tables.
    EXPECT_EQ(settings.widths(), Widths{});
    EXPECT_FALSE(full.gl().find("j_code", {"ZZ"}));
    EXPECT_FALSE(find_file(full.path(), "GL.CDX"));
}

TEST_F(BackupAndRestore, UnzipReadsTheArchiveWhichHoldsNoWorkingFileAndNotItself) {
    create_folder(books.path() / "2024");
    write_file_atomically(books.path() / "2024/JV-1.PDF", "receipt");
    books.gl().rebuild_index();
    // The archive now lies inside the folder that is being packed.
    archive = books.path() / "OWN.ZIP";
    ASSERT_TRUE(backed_up(books));
    // The second run is the telling one: OWN.ZIP from the first run is already in the folder and
    // would be packed if it were not left out.
    ASSERT_TRUE(backed_up(books));

    const ScratchFolder out;
    run_program("unzip", {"-q", to_qstring(archive)}, out.path());
    // Counts the files at the top only: the twelve tables and the settings file. The receipt lies
    // in the folder 2024 and is looked for by itself.
    EXPECT_EQ(files_in(out.path()).size(), gatable.size() + 1);
    EXPECT_EQ(read_file(out / "2024/JV-1.PDF"), "receipt");
    EXPECT_EQ(all_rows(out.path()), all_rows(books.path()));
}

TEST_F(BackupAndRestore, ReadsAnArchiveOfZipWithSmallLettersInASubFolder) {
    ASSERT_TRUE(backed_up(books));
    const auto before = all_rows(books.path());
    const ScratchFolder source;
    create_folder(source / "acme");
    // Files whose names begin with VH are left out of the archive. Those tables are empty in the
    // small ledger, so the rows can still compare equal, and their absence does not stop the
    // restore.
    for (const Path& file : files_in(books.path()))
        if (!file.filename().string().starts_with("VH"))
            std::filesystem::copy(file, source / "acme" / lower_ascii(file.filename().string()));
    // zip adds to an archive that it finds, so the one with the capital names has to go first. Its
    // row in the log stays and still offers the path.
    remove_file(archive);
    run_program("zip", {"-qr", to_qstring(archive), "acme"}, source.path());
    add_second_voucher();

    ASSERT_TRUE(restore_newest().done);
    EXPECT_EQ(all_rows(books.path()), before);
    // Exactly one spelling may remain. On a file system that tells cases apart, a gl.dbf unpacked
    // beside GL.DBF would leave two ledgers.
    EXPECT_THAT(spellings_of(books.path(), "gl.dbf"), ElementsAre(books.path() / "GL.DBF"));
}

TEST_F(BackupAndRestore, RestoresOverTablesThatCannotBeOpened) {
    ASSERT_TRUE(backed_up(books));
    const auto before = all_rows(books.path());
    // Lets go of the open tables, so that the restore meets the files as they now lie on disk, one
    // of them rubbish and one gone.
    books.close_all();
    write_file_atomically(books.path() / "GL.DBF", "rubbish");
    remove_file(books.path() / "USERMENU.DBF");

    ASSERT_TRUE(restore_newest().done);
    EXPECT_EQ(all_rows(books.path()), before);
}

TEST_F(BackupAndRestore, AnUnsoundArchiveChangesNothingAndSaysWhatIsWrong) {
    ASSERT_TRUE(backed_up(books));
    const std::string sound = read_file(archive);
    // State of the files that each of the failing restores below must leave as it is.
    const std::string before = state_of_files(books.path());
    // Each entry spoils one table in a copy of the books, and names the fault and the file that
    // the restore has to report for it.
    const struct {
        std::function<void(const Path&)> damage;
        ArchiveFault fault;
    } damaged_tables[] = {
        {[](const Path& copy) { remove_file(copy / "TRAN.DBF"); }, {ArchiveFault::missing_entry, "TRAN.DBF"}},
        {[](const Path& copy) { std::filesystem::resize_file(copy / "GL.DBF", 600); },
         {ArchiveFault::damaged_entry, "GL.DBF"}},
        {[](const Path& copy) { write_file_atomically(copy / "USER.DBF", "rubbish"); },
         {ArchiveFault::damaged_entry, "USER.DBF"}},
    };
    for (const auto& [damage, fault] : damaged_tables) {
        const ScratchFolder copy;
        copy_folder(books.path(), copy.path());
        damage(copy.path());
        // Packs the spoiled copy under the logged path, so the zip itself is sound and the fault
        // lies in its contents.
        ASSERT_EQ(ZipFiles(archive, copy.path()), 0);
        const RestoreOutcome outcome = restore_newest();
        EXPECT_FALSE(outcome.done);
        EXPECT_EQ(outcome.fault, fault);
    }
    // Here the bytes of the archive are at fault: the first 500 of a sound one count as cut short,
    // plain text as no archive at all.
    const std::pair<std::string, ArchiveFault> damaged_archives[] = {
        {sound.substr(0, 500), {ArchiveFault::cut_short}},
        {"Minutes of the meeting", {ArchiveFault::not_an_archive}},
    };
    for (const auto& [bytes, fault] : damaged_archives) {
        write_file_atomically(archive, bytes);
        EXPECT_EQ(restore_newest().fault, fault);
    }
    write_file_atomically(archive, sound);
    // This restore succeeds, and as the archive holds the unchanged books, the comparison at the
    // end still applies. Its recorded disk calls tell where the writing begins.
    const std::vector<std::string> calls = disk_calls_of([&] { restore_newest(); });
    const auto first_write =
        std::ranges::find_if(calls, [](const std::string& call) { return call.starts_with("pwrite"); });
    // Without a write in the list, the number worked out next would point past the last call and
    // the fault would strike nothing.
    ASSERT_NE(first_write, calls.end());
    // Faults are counted from one, indexes from zero: a first write at index 4 is the fifth call.
    // From there on writing fails for good, as on a full disk.
    run_with_fault(Fault::fail_for_good, first_write - calls.begin() + 1,
                   [&] { EXPECT_EQ(restore_newest().fault, ArchiveFault{ArchiveFault::no_room}); });
    EXPECT_EQ(state_of_files(books.path()), before);

    EXPECT_EQ(describe(archive, {ArchiveFault::damaged_entry, "GL.DBF"}, {Language::english}),
              to_qstring(archive) + " is damaged: the file GL.DBF in it can not be read back intact.");
    EXPECT_EQ(describe(archive, {ArchiveFault::no_room}, {Language::simplified}),
              "磁盘空间不足，无法解压 " + to_qstring(archive) + "。");
}

// As when the table is made immutable: the restore names it, not a working file, with the system's reason.
TEST_F(BackupAndRestore, ARestoreThatATableRefusesNamesItAndChangesNothing) {
    ASSERT_TRUE(backed_up(books));
    // Makes the books differ from the archive, so that a table restored in part would show in the
    // state of the files.
    add_second_voucher();
    const std::string before = state_of_files(books.path());
    RestoreOutcome outcome;
    // Refused with EPERM, the rename is blamed on the table itself; refused with EACCES further
    // down, on the folder that holds it.
    run_refusing("rename GL.DBF", EPERM, [&] { outcome = restore_newest(); });
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(state_of_files(books.path()), before);
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->file, books.path() / "GL.DBF");

    const QString gl = to_qstring(books.path() / "GL.DBF");
    EXPECT_EQ(describe(archive, *outcome.fault, {Language::english}),
              to_qstring(archive) + " can not be unpacked: a file or folder can not be written.\n" + gl +
                  " : You have no permission to use this file or folder.");
    EXPECT_EQ(describe(archive, *outcome.fault, {Language::simplified}),
              "无法解压 " + to_qstring(archive) + "：有文件或文件夹不能写入。\n" + gl +
                  "：权限不足，您不能使用这个文件或文件夹。");

    // The folder that refuses the new name is named in its place.
    run_refusing("rename GL.DBF", EACCES, [&] { outcome = restore_newest(); });
    ASSERT_TRUE(outcome.fault);
    EXPECT_EQ(outcome.fault->file, (books.path() / "GL.DBF").parent_path());
    EXPECT_EQ(state_of_files(books.path()), before);
}

TEST_F(BackupAndRestore, AnArchiveLoggedForTheProgramFolderGoesThereWholeOrNotAtAll) {
    const TestInstallation installation;
    const ScratchFolder source;
    std::filesystem::copy(installation.path() / "COMP_SYS.DBF", source.path());
    std::filesystem::copy(installation.path() / "ACCTYPE.DBF", source.path());
    // Built and published by hand, because the backup in this fixture packs a company's folder.
    // The path given to the log is the program folder, which is how logged_archives comes to offer
    // it there.
    AsideFile packed{archive};
    ASSERT_EQ(ZipFiles(packed.path(), source.path()), 0);
    publish_archive(packed, bak.path(), {archive, {2024, 3, 5}, "12:00:00", installation.path(), "SU"});

    RootTables program{installation.path()};
    const auto registered = rows_of(program.comp_sys());
    Transaction write{program};
    // Empties the register of companies, so that its row can only come back through the restore.
    write.remove(program.comp_sys().read(1));
    write.commit();
    const auto lines = rows_of(books.gl());
    const RestoreRequest request{logged_archives(bak.path(), books.path(), program.path()).at(0), bak.path(),
                                 "SU"};
    {
        // One of the two archived tables is held by another process. The restore is refused with
        // that table's name, and the register must still be empty: it may not go ahead alone.
        const OtherUser other{installation.path(), "AccType"};
        EXPECT_EQ(restore(books, program, settings, request).refused, "ACCTYPE.DBF");
        EXPECT_THAT(rows_of(program.comp_sys()), IsEmpty());
    }
    ASSERT_TRUE(restore(books, program, settings, request).done);
    EXPECT_EQ(rows_of(program.comp_sys()), registered);
    EXPECT_EQ(rows_of(books.gl()), lines);
    // The tables belong in the program folder, although books of a company are passed to the same
    // call.
    EXPECT_FALSE(books.has_table("Comp_Sys"));
}

TEST_F(BackupAndRestore, WithAnotherCopyInTheCompanyOnlyTheBackupRuns) {
    // Holding a single table open is enough to stop a restore, which has to replace it, while a
    // backup reads past it.
    const OtherUser other{books.path(), "Usermenu"};
    ASSERT_TRUE(backed_up(books));
    add_second_voucher();
    const std::string before = state_of_files(books.path());
    EXPECT_EQ(restore_newest().refused, "Usermenu.DBF");
    EXPECT_EQ(state_of_files(books.path()), before);
}

TEST_F(BackupAndRestore, ABackupNeverHoldsHalfAVoucher) {
    // Adds vouchers without end in a second process while this one makes backups. It opens its
    // books before it pauses.
    SecondProcess writer{[&] {
        Books own{books.path()};
        SecondProcess::pause();
        for (std::int64_t number = 2;; ++number)
            add_vouchers(own, {{{"JV", number}, {2024, 4, 1}, {{"1010", 7_money}, {"4010", -7_money}}}});
    }};
    // The writer must have its books open before the first round, or the early backups could run
    // with nobody writing.
    writer.wait_for_pause();
    writer.resume();
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(backed_up(books));
        const ScratchFolder out;
        ASSERT_EQ(UnZipFiles(archive, out.path()), 0);
        Books copy{out.path()};
        // Each voucher has one header and two lines, so three vouchers mean three headers and six
        // lines. A voucher caught halfway would break the ratio.
        ASSERT_EQ(copy.gl().row_count(), 2 * copy.tran().row_count());
        // The numbers run from 1 without gaps, so the last number used equals the count of
        // headers.
        ASSERT_EQ(copy.journal().read(1)[copy.journal().j_no], copy.tran().row_count());
    }
}

TEST_F(BackupAndRestore, TheLogKeepsOneRowAFileAndOffersTheNewestFirst) {
    ASSERT_TRUE(backed_up(books, "AA"));
    archive = bak / "B.ZIP";
    ASSERT_TRUE(backed_up(books, "BB", noon.addSecs(60)));
    // Another spelling of the path of the first archive. The log has to see the same file in it
    // and renew its row instead of adding a third.
    archive = bak / "." / "A.ZIP";
    // A day on and an hour back gives 6 March, 11:00:07: a later date with an earlier time than
    // B.ZIP, so sorting by time alone would put the two the wrong way round.
    ASSERT_TRUE(backed_up(books, "CC", noon.addDays(1).addSecs(-3600)));

    std::vector<std::string> rows;
    for (const LoggedArchive& row : offered_to(books))
        rows.push_back(row.bak_file.filename().string() + row.bak_date.digits() + row.bak_time +
                       row.bak_userid);
    // The renewed row carries the new date and time but keeps AA, the user of its first backup,
    // though CC made the last one.
    EXPECT_THAT(rows, ElementsAre("A.ZIP2024030611:00:07AA", "B.ZIP2024030512:01:07BB"));
    // The proposed name is the last part of the company's folder followed by month and day, so 5
    // March gives 0305.
    EXPECT_EQ(company_zip_file("/t/BAK/", "/data/Acme/", {2024, 3, 5}), "/t/BAK/Acme0305.ZIP");
}

TEST_F(BackupAndRestore, AFailedBackupLeavesArchiveAndLogAlone) {
    // The first target lies in a folder that does not exist, the second is the company's own
    // ledger.
    for (const Path& bad : {bak / "missing/A.ZIP", books.path() / "GL.DBF"}) {
        archive = bad;
        EXPECT_FALSE(backed_up(books));
    }
    // This name has 254 characters, 250 and the four of .ZIP. It comes back in too_long, so it can
    // be told apart from other failures.
    archive = bak / (std::string(250, 'x') + ".ZIP");
    EXPECT_EQ(back_up(books, {archive, bak.path(), "SU", noon}).too_long, archive);
    // Opened afresh from disk, so the count shows that GL.DBF is still the ledger and no archive
    // was written over it.
    EXPECT_EQ(Books{books.path()}.gl().row_count(), 2U);
    EXPECT_THAT(files_in(bak.path()), testing::Each(testing::Truly([](const Path& file) {
                    return file.extension() != ".ZIP" && !is_scratch_name(file.filename().string());
                })));
    // Either outcome will do: no log was made, or there is one without a row for this company.
    EXPECT_TRUE(!has_backup_log(bak.path()) || offered_to(books).empty());
}

TEST(WorkFolder, ThatCannotBeMadeIsToldOfTheFolderItWasToLieIn) {
    const ScratchFolder folder;
    write_file_atomically(folder / "PLAIN", "");
    try {
        const WorkFolder aside{folder / "PLAIN"};
        FAIL() << "a work folder inside a file";
    } catch (const Error& failure) {
        // The error names the folder that was to hold the work folder, with its closing slash, and
        // not the generated name inside it.
        EXPECT_EQ(failure.file, folder / "PLAIN/");
        EXPECT_EQ(failure.cause, std::errc::not_a_directory);
    }
}

TEST_F(BackupAndRestore, NeverWritesOverAFileOfTheStore) {
    write_file_atomically(program_folder / "GL_SYS.MEM", "settings");
    ASSERT_TRUE(backed_up(books));
    // The index files join the store here, after a real backup has made the log.
    books.gl().rebuild_index();
    // The targets cover the company's folder, the program folder and the folder of the log. Some
    // names differ in case from the real ones, as Gl.dbf does, so a comparison of exact names
    // would let them through.
    const Path targets[] = {
        books.path() / "TAVO.LCK",     books.path() / "tavo.jnl",   books.path() / "Gl.dbf",
        books.path() / "GL.TAG",       books.path() / "CO_SYS.MEM", books.path() / "_TAVO1A2B3C4.TMP",
        program_folder / "GL_SYS.MEM", program_folder / "TAVO.LCK", bak / "BACKUP.DBF"};
    // A target that does not exist yet is made empty, so there is a file to compare before and
    // after the refusal.
    for (const Path& target : targets) {
        if (!is_file(target))
            write_file_atomically(target, "");
        const std::string before = read_file(target);
        EXPECT_EQ(back_up(books, {target, bak.path(), "SU", noon}).store_file, target);
        EXPECT_TRUE(read_file(target) == before) << target;
    }
    // The lock file is still the one that the other copies lock.
    const OtherUser other{books.path(), "Usermenu"};
    EXPECT_FALSE(books.is_free("Usermenu"));
    // Only the one real backup is in the log; the refused ones have left no row.
    EXPECT_EQ(offered_to(books).size(), 1U);
}

TEST_F(BackupAndRestore, PacksNoFileThatALinkLeadsToOutsideTheFolder) {
    const ScratchFolder outside;
    write_file_atomically(outside / "secret.txt", "secret");
    create_folder(outside / "private");
    write_file_atomically(outside / "private/key", "key");
    // Three links lead out of the company's folder: to a file, to a folder, and to a file under
    // the name of a table. The fourth, SAME.TXT, stays inside and is packed with the contents of
    // the note.
    std::filesystem::create_symlink(outside / "secret.txt", books.path() / "SECRET.TXT");
    std::filesystem::create_symlink(outside / "private", books.path() / "private");
    std::filesystem::create_symlink(outside / "secret.txt", books.path() / "CHEAT.DBF");
    write_file_atomically(books.path() / "NOTE.TXT", "note");
    std::filesystem::create_symlink(books.path() / "NOTE.TXT", books.path() / "SAME.TXT");
    ASSERT_TRUE(backed_up(books));

    const ScratchFolder out;
    run_program("unzip", {"-q", to_qstring(archive)}, out.path());
    EXPECT_FALSE(is_file(out / "SECRET.TXT"));
    EXPECT_FALSE(is_file(out / "CHEAT.DBF"));
    EXPECT_FALSE(std::filesystem::exists(out / "private"));
    EXPECT_EQ(read_file(out / "SAME.TXT"), "note");
    // The twelve tables, the settings file, NOTE.TXT and SAME.TXT.
    EXPECT_EQ(files_in(out.path()).size(), gatable.size() + 3);
}

TEST_F(BackupAndRestore, AnArchiveTakenOverByAnotherCompanyIsNeverRestoredHere) {
    TestBooks other;
    // Each round strikes the other company's backup one disk call later, until it finishes before
    // the fault comes due.
    for (int nth = 1;; ++nth) {
        ASSERT_TRUE(backed_up(books));
        // Read from the log before the other company writes to the same path, as when an operator
        // has the list open meanwhile.
        const LoggedArchive listed = offered_to(books).at(0);
        const bool struck = run_with_fault(Fault::kill, nth, [&] {
                                Books own{other.path()};
                                backed_up(own);
                            }).struck;
        const RestoreOutcome outcome = restore(books, root, settings, {listed, bak.path(), "SU"});
        // The other company has no ledger rows, so two rows mean that its books have not come in
        // here, whichever call the kill fell on.
        ASSERT_EQ(books.gl().row_count(), 2U) << "killed at call " << nth;
        if (!struck) {
            EXPECT_TRUE(outcome.taken_over) << "the operator is told why";
            break;
        }
    }
    // The last backup ran through, so the archive now belongs to the other company in the log as
    // well.
    EXPECT_THAT(offered_to(books), IsEmpty());
    EXPECT_EQ(offered_to(other).size(), 1U);
}

TEST_F(BackupAndRestore, ARestoreKilledOrFailingAtAnyWriteLeavesOldOrNewBooks) {
    ASSERT_TRUE(backed_up(books));
    const std::string backed = state_of_files(books.path());
    const RestoreRequest request{offered_to(books).at(0), bak.path(), "SU"};
    // Opens its own books on each run, so no open table is carried over from one struck restore to
    // the next.
    const auto restore_alone = [&] {
        Books own{books.path()};
        return restore(own, root, settings, request).done;
    };
    for (const Fault fault : {Fault::fail_once, Fault::kill}) {
        bool struck = true;
        // Strikes the first call, then the second, and so on. The round in which nothing is struck
        // is a whole restore and ends the loop.
        for (int nth = 1; struck; ++nth) {
            // Only a restore that went through needs a new change. Where the last round left the
            // changed books, they serve again.
            if (state_of_files(books.path()) == backed) {
                add_second_voucher();
                books.close_all();
            }
            const std::string changed = state_of_files(books.path());
            bool done = false;
            struck = run_with_fault(fault, nth, [&] { done = restore_alone(); }).struck;
            const std::string found = state_of_files(books.path());
            ASSERT_THAT(found, testing::AnyOf(backed, changed)) << "call " << nth;
            // Apart from a kill, where the result is not asked for, the answer must match the
            // disk: done exactly when the backed-up state is found.
            ASSERT_TRUE(fault == Fault::kill || done == (found == backed)) << "call " << nth;
        }
        EXPECT_EQ(state_of_files(books.path()), backed);
    }
}

} // namespace
} // namespace tavo
