/*
 * Packs folders into ZIP archives and unpacks them again, checked against other ZIP programs and
 * under failure. Each test builds its folders in the fixture's own scratch folder, runs the
 * packing or unpacking there, and usually compares a map of the files on disk with the map it
 * expects. Comparing whole maps catches stray files as well as wrong contents. ZipFiles and
 * UnZipFiles answer with a number, 0 for success, while unpack_archive returns the fault it met,
 * so tests that care about the cause call the latter.
 */
#include "platform/archive/zip.h"
#include "support/faults.h"
#include "support/second_process.h"

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace tavo {
namespace {

using Files = std::map<std::string, std::string>;

// A name may hold folders, as "old/帳.txt" does, so the parent is made before each file. An empty
// map makes nothing, not even the folder itself.
void put_files(const Path& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        create_folder((folder / name).parent_path());
        write_file_atomically(folder / name, bytes);
    }
}

// Keys are relative to the folder and use forward slashes. Empty folders do not show. A link to a
// file shows with the contents it leads to, and a dangling link does not show at all. A missing
// folder throws.
Files files_below(const Path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator{folder})
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = read_file(entry);
    return files;
}

// The fixed seed gives the same bytes in each run, and a shorter result is the beginning of a
// longer one. Such bytes hardly compress, so the archive stays about as large as its input.
std::string noise(std::size_t length) {
    std::string bytes(length, ' ');
    std::ranges::generate(bytes, std::mt19937{5});
    return bytes;
}

struct Zip : testing::Test {
    /// By another program. Each entry holds its own name.
    void write_entries(const QStringList& names) const {
        // The archive's path is sys.argv[1] and the entry names follow it. Python stores names
        // such as "../A" as they are and merely warns about a repeated one, which is what the
        // tests below need.
        run_python(R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as archive:
    for name in sys.argv[2:]:
        archive.writestr(name, name))",
                   QStringList{to_qstring(archive)} + names);
    }

    // Declared first, because the paths below are built from it. The target lies two folders down,
    // so an entry that climbed out by "../.." would land in the scratch folder, where files_below
    // sees it.
    ScratchFolder scratch;
    Path source = scratch / "source/";
    Path target = scratch / "deep/target/";
    Path archive = scratch / "CO.ZIP";
};

} // namespace

TEST_F(Zip, PacksRelativePathsButNeitherItselfNorWorkingFiles) {
    const Files books{{"GL.DBF", noise(300'000)}, {"EMPTY", ""}, {"old/帳.txt", "notes"}};
    put_files(source, books);
    // None of these may be packed: lock, journal, a working file and the older archive, which
    // stands in the very folder being packed.
    put_files(source, {{"TAVO.LCK", ""}, {"TAVO.JNL", "x"}, {scratch_name(), "x"}, {"CO.ZIP", "older"}});

    ASSERT_EQ(ZipFiles(source / "CO.ZIP", source), 0);
    run_program("unzip", {"-q", to_qstring(source / "CO.ZIP"), "-d", to_qstring(scratch / "out")});
    EXPECT_EQ(files_below(scratch / "out"), books);

    ASSERT_EQ(UnZipFiles(source / "CO.ZIP", target), 0);
    // Unpacking drops the folders of an entry: "old/帳.txt" arrives as "帳.txt", whereas unzip above
    // kept "old".
    EXPECT_EQ(files_below(target),
              (Files{{"GL.DBF", books.at("GL.DBF")}, {"EMPTY", ""}, {"帳.txt", "notes"}}));
}

TEST_F(Zip, AFailedPackingLeavesTheOlderArchive) {
    put_files(source, {{"GL.DBF", noise(300'000)}});
    create_folder(scratch / "empty");
    write_file_atomically(archive, "older");
    const Files before = files_below(scratch.path());

    EXPECT_EQ(ZipFiles(scratch / "nowhere/CO.ZIP", source), -1);
    EXPECT_EQ(ZipFiles(archive, scratch / "nowhere"), -1);
    EXPECT_EQ(ZipFiles(archive, scratch / "empty"), -1);
    // The limit holds for the whole process, so it is set in a second one and leaves the test's
    // own writes alone. The 300,000 bytes of noise cannot fit below 100,000.
    SecondProcess on_a_full_disk{[&] {
        const rlimit room{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &room);
        // Passing the limit raises SIGXFSZ, which would end the process. Once it is ignored, the
        // write fails with an error that ZipFiles can report.
        std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(ZipFiles(archive, source), -1);
    }};
    EXPECT_EQ(on_a_full_disk.wait(), Ending::completed);
    EXPECT_EQ(files_below(scratch.path()), before);
}

TEST_F(Zip, NoEntryLeavesTheFolderOrWritesThroughALink) {
    put_files(scratch.path(), {{"victim", "safe"}, {"deep/target/user.dbf", "older"}});
    // One link leads to a file outside the target and one to a file that does not exist. Unpacking
    // must replace the links themselves: "victim" keeps its text and "unborn" does not appear.
    fs::create_symlink(scratch / "victim", target / "LINK");
    fs::create_symlink(scratch / "unborn", target / "DANGLING");
    const QString absolute = to_qstring(scratch / "C");
    // The last part of the name counts, after either kind of slash, so "..\..\B" becomes B. Names
    // that end in "..", "." or a slash give no file. The lock and journal names are passed over in
    // either case and in a folder too, and USER.DBF takes the place of user.dbf.
    write_entries({"../A", "..\\..\\B", absolute, "..", "x\\..", "x/.", "folder/", "LINK", "DANGLING",
                   "USER.DBF", "x/tavo.jnl", "TAVO.LCK"});

    ASSERT_EQ(UnZipFiles(archive, target), 0);
    fs::remove(archive);
    EXPECT_EQ(files_below(scratch.path()), (Files{{"victim", "safe"},
                                                  {"deep/target/A", "../A"},
                                                  {"deep/target/B", "..\\..\\B"},
                                                  {"deep/target/C", absolute.toStdString()},
                                                  {"deep/target/LINK", "LINK"},
                                                  {"deep/target/DANGLING", "DANGLING"},
                                                  {"deep/target/USER.DBF", "USER.DBF"}}));
}

TEST_F(Zip, OfEntriesWithOneNameTheNearestToTheTopWins) {
    // "co\gl.dbf" lies one folder down and beats both GL.DBF entries two down, although it stands
    // between them. "./A" beats "co/A". Both B entries hold the same text, so they show that a
    // repeat is accepted, not which one wins.
    write_entries({"co/old/GL.DBF", "co\\gl.dbf", "co/new/GL.DBF", "co/A", "./A", "B", "B"});
    ASSERT_EQ(UnZipFiles(archive, target), 0);
    EXPECT_EQ(files_below(target), (Files{{"gl.dbf", "co\\gl.dbf"}, {"A", "./A"}, {"B", "B"}}));
}

TEST_F(Zip, ReadsTheFormsThatOtherProgramsWrite) {
    const Files books{{"GL.DBF", noise(3000) + std::string(3000, ' ')}, {"TRAN.DBF", "headers"}};
    put_files(source, books);
    // In turn: stored without compression, ZIP64 fields, written to a pipe so that sizes follow
    // the data, an archive comment, and a stray byte after the end.
    for (const char* command :
         {"zip -q0 ../CO.ZIP *", "zip -q -fz ../CO.ZIP *", "zip -q - * | cat >../CO.ZIP",
          "echo comment | zip -qz ../CO.ZIP *", "zip -q ../CO.ZIP *; echo >>../CO.ZIP"}) {
        // zip would add to an archive that exists, and files left in the target could hide a
        // failed unpacking, so both go before each command.
        fs::remove(archive);
        fs::remove_all(target);
        run_program("sh", {"-c", command}, source);
        ASSERT_EQ(UnZipFiles(archive, target), 0) << command;
        EXPECT_EQ(files_below(target), books) << command;
    }
}

TEST_F(Zip, ADamagedArchiveChangesNothing) {
    const Files books{{"GL.DBF", noise(200) + std::string(900, ' ')}, {"TRAN.DBF", "headers"}};
    const Files older{{"GL.DBF", "older"}};
    put_files(source, books);
    ASSERT_EQ(ZipFiles(archive, source), 0);
    const std::string sound = read_file(archive);

    std::mt19937 random{1};
    // Three rounds for each byte: cut the archive off before it, put a random byte there, or flip
    // its lowest bit. Round 7, for example, has at = 2 and 7 % 3 = 1, so byte 2 becomes random.
    // The books are small because the rounds grow with the archive.
    for (std::size_t round = 0; round < 3 * sound.size(); ++round) {
        const std::size_t at = round / 3;
        std::string damaged = round % 3 == 0 ? sound.substr(0, at) : sound;
        if (round % 3 > 0)
            damaged[at] = static_cast<char>(round % 3 == 1 ? random() : damaged[at] ^ 1);
        write_file_atomically(archive, damaged);
        fs::remove_all(target);
        put_files(target, older);
        const std::optional<ArchiveFault> fault = unpack_archive(archive, target);
        // Some damage does no harm, as when the random byte equals the old one. So a round may
        // succeed, but then all books must be there; with a fault the older file must be
        // untouched. A mixture of both fails.
        ASSERT_EQ(files_below(target), fault ? older : books) << "round " << round;
        // The disk is sound: the fault lies in the archive.
        ASSERT_TRUE(!fault || fault->kind == ArchiveFault::not_an_archive ||
                    fault->kind == ArchiveFault::cut_short || fault->kind == ArchiveFault::damaged_entry)
            << "round " << round;
    }
}

TEST_F(Zip, AFailureSaysWhatIsWrongWithTheArchive) {
    put_files(source, {{"GL.DBF", noise(2000)}, {"TRAN.DBF", "headers"}});
    ASSERT_EQ(ZipFiles(archive, source), 0);
    const std::string sound = read_file(archive);
    std::string damaged = sound;
    // The first "GL.DBF" is the name in front of the entry's data, so the changed byte lies a
    // little way behind it, before the archive's directory.
    damaged[sound.find("GL.DBF") + 40] ^= 0x55;
    const struct {
        std::string bytes;
        ArchiveFault fault;
    } cases[] = {
        {"Minutes of the meeting", {ArchiveFault::not_an_archive}},
        {"", {ArchiveFault::not_an_archive}},
        {sound.substr(0, sound.size() / 2), {ArchiveFault::cut_short}},
        {sound.substr(0, sound.size() - 10), {ArchiveFault::cut_short}},
        {damaged, {ArchiveFault::damaged_entry, "GL.DBF"}},
    };
    for (const auto& [bytes, fault] : cases) {
        write_file_atomically(archive, bytes);
        EXPECT_EQ(unpack_archive(archive, target), fault) << bytes.size();
    }
    EXPECT_EQ(unpack_archive(scratch / "missing.zip", target), ArchiveFault{ArchiveFault::unreadable});
    // The target may be missing or empty after these failures. The first check guards is_empty,
    // which throws for a missing path.
    EXPECT_FALSE(is_folder(target) && !fs::is_empty(target));
}

TEST_F(Zip, TooLittleDiskIsAFailureThatChangesNothing) {
    put_files(source, {{"GL.DBF", noise(600'000)}, {"TRAN.DBF", "headers"}});
    put_files(target, {{"GL.DBF", "older"}});
    ASSERT_EQ(ZipFiles(archive, source), 0);
    // A trial run into another folder lists the disk calls that an unpacking makes.
    const auto calls = disk_calls_of([&] { std::ignore = UnZipFiles(archive, scratch / "trial"); });

    // Fails each call before the first rename in turn, since until then nothing in the target may
    // have changed. nth counts from 1 and the list from 0: with open, write, rename, the loop
    // would fail calls 1 and 2 and stop at 3. Without any rename, at() throws instead of looping
    // on.
    for (int nth = 1; !calls.at(nth - 1).starts_with("rename"); ++nth) {
        run_with_fault(Fault::fail_once, nth, [&] {
            EXPECT_EQ(unpack_archive(archive, target), ArchiveFault{ArchiveFault::no_room});
        });
        EXPECT_EQ(files_below(target), (Files{{"GL.DBF", "older"}}));
    }
}

} // namespace tavo
