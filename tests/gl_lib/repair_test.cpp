/*
 * Damages voucher headers, runs the repair and compares headers and counters with the ledger
 * lines, then checks that sound books keep their files byte for byte. Both tests use one helper,
 * which runs the three steps in a single transaction, with the counters last because they have to
 * fit the vouchers that the first two steps leave.
 */
#include "gl_lib/repair.h"
#include "support/random_books.h"
#include "support/test_books.h"

namespace tavo {
namespace {

using testing::ElementsAre;

void repair(Books& books, const RepairReport& report = {}) {
    Transaction write{books};
    chk_tran_gl(write, books, report);
    chk_gl_tran(write, books, "RX", report);
    reset_all_counter(write, books);
    write.commit();
}

} // namespace

TEST(Repair, BringsHeadersAndCountersIntoStepWithTheLines) {
    TestBooks books;
    const std::vector<TestLine> lines{{"1010", 5_money}, {"4000", -5_money}};
    add_vouchers(books, {{{"JV", 5}, {2024, 5, 1}, lines, "P"},
                         {{"JV", 8}, {2024, 5, 3}, lines},
                         {{"PV", 12}, {2024, 5, 4}, lines},
                         {{"PV", 9}, {2024, 5, 5}, lines},
                         {{"JV", 20}, {2024, 5, 6}, lines},
                         {{"RV", 7}, {}, {}}});
    Tran& tran = books.tran();
    Transaction damage{books};
    damage.update(tran.read(1).set(tran.tr_date, {2020, 1, 1}));
    damage.update(tran.read(2).set(tran.tr_date, {}));
    damage.remove(tran.read(3));
    damage.remove(tran.read(4));
    for (const Record& line : books.gl().seek("cno", {"JV", 20}))
        damage.remove(line);
    damage.commit();

    QStringList told;
    repair(books, {.progress = Progress{[&](int, const QString& title) { told << title; }},
                   .notice = [&](const QString& text) { told << text; }});
    // JV 5 keeps its altered date, since only an empty one is filled in from the lines, as for JV
    // 8. Both PV headers are built anew, and JV 20 and RV 7 go because they have no lines.
    EXPECT_THAT(rows_of(tran), ElementsAre("JV|5|20200101|P|SU", "JV|8|20240503||RX", "PV|9|20240505||RX",
                                           "PV|12|20240504||RX"));
    // Each counter ends at the highest number left, so JV is at 8, not 20, and RV at 0.
    EXPECT_THAT(rows_of(books.journal(), {"j_code", "j_no"}), ElementsAre("JV|8", "PV|12", "RV|0"));
    EXPECT_EQ(told.join(','), "JV-5,JV-8,JV-20,RV-7,JV-5, Add date to tran.dbf :03/05/2024,JV-8,PV-9,PV-12");
}

TEST(Repair, LeavesSoundBooksAsTheyAre) {
    TestBooks books;
    fill_at_random(books, 2, 300);
    const auto files = [&] { return read_file(books.tran().path()) + read_file(books.journal().path()); };
    const std::string before = files();
    repair(books);
    EXPECT_EQ(files(), before);
}

} // namespace tavo
