// Runs the Python examples of docs/files.md as they stand there.
#include "support/second_process.h"
#include "support/test_books.h"

#include <thread>

namespace tavo {
namespace {

using testing::ElementsAre;

void run_example(int number, const Path& argument) {
    run_python(documented_script(number), {to_qstring(argument)});
}

} // namespace

TEST(OutsideWriter, WaitsForTheCommitLockAndIsSeenByTheNextSeek) {
    TestBooks books{{12, 7, 50}};
    SecondProcess saving{[&] {
        // The second process opens the books for itself, so that its transaction competes with the
        // script as another program's would.
        Books own{books.path()};
        Transaction write{own};
        write.append(own.gl().blank().set(own.gl().j_code, "JV"));
        SecondProcess::pause();
        std::this_thread::sleep_for(std::chrono::milliseconds{300});
        write.commit();
    }};
    saving.wait_for_pause();
    // The script starts during the 300 milliseconds before the commit, so it meets a transaction
    // that is still open. Without that sleep the commit could be over before Python runs.
    saving.resume();
    run_example(1, books.path());
    EXPECT_EQ(saving.wait(), Ending::completed);
    EXPECT_THAT(rows_of(books.gl(), {"j_code", "acc_no", "debit"}),
                ElementsAre("JV||", "IV|1200|80.50", "IV|4000|0.00"));
    EXPECT_THAT(rows_of(books.tran()), ElementsAre("IV|1|20240305|*|"));

    EXPECT_EQ(books.gl().seek("cno", {"IV", 1}).size(), 2);
    run_example(1, books.path());
    // The same Books object has already answered this seek with two lines, so it must notice the
    // two that the script has added since.
    EXPECT_EQ(books.gl().seek("cno", {"IV", 1}).size(), 4);
}

TEST(OutsideWriter, AForgottenRowCountIsRefusedUntilItIsMended) {
    TestBooks books;
    run_example(1, books.path());
    const Path file = books.gl().path();
    File{file, File::update}.write_at(DbfHeader::row_count_offset, "\1");
    EXPECT_THROW(books.gl().rows(), Error);
    run_example(2, file);
    // The credit to 4000 is the second of the script's two rows, so this balance comes out only if
    // the mended count takes it in again.
    EXPECT_EQ(balance_of(books, "4000"), -80.50_money);
}

} // namespace tavo
