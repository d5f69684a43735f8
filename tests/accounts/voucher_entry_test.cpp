/*
 * Drives VoucherEntry and TemplateEntry as an entry form would: choose a code, open a number, set
 * date and lines, then save, remove or revert. The journal's counter, the headers and the ledger
 * are read back along the way, since opening a new number already writes: a header without a date
 * holds it until it is saved or given up. Further Books objects and a second process stand in for
 * other users. A step that is turned down returns an EntryRefusal, and one that succeeds returns
 * nothing.
 */
#include "accounts/rules/entry_lists.h"
#include "accounts/rules/voucher_entry.h"
#include "accounts/rules/voucher_templates.h"
#include "support/second_process.h"
#include "support/test_books.h"

namespace tavo {

// Has to stand in tavo itself, beside its type: GoogleTest finds it by argument-dependent lookup,
// which does not reach into the unnamed namespace below.
void PrintTo(const EntryRefusal& refusal, std::ostream* out) {
    *out << "reason " << refusal.reason << " \"" << refusal.subject << '"';
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EntryRefusal::Reason;

constexpr Date in_year{2024, 3, 5};
constexpr Period year{{2024, 1, 1}, {2024, 12, 31}};
const CurrentUser supervisor{.gcuserid = "SU", .glsuper = true};
const CurrentUser clerk{.gcuserid = "A"};

// Balanced, and by default unposted and owned by A, the clerk's user id, so that the clerk may
// edit it.
TestVoucher rent(std::int64_t j_no, Date date = in_year, std::string post = "0", std::string owed = "A") {
    return {{"JV", j_no}, date, {{"5000", 100_money, "Rent"}, {"1010", -100_money}}, post, owed};
}

/// Each line is an account and a debit, or a credit when negative.
EntryLines lines_of(const std::vector<std::pair<std::string, Money>>& typed) {
    // An amount lands on one side and leaves zero on the other: -5 becomes debit 0 and credit 5. A
    // negative debit therefore has to be built by hand, as ARefusedSaveWritesNothing does.
    std::vector<EntryLine> lines;
    for (const auto& [acc_no, amount] : typed)
        lines.push_back({.acc_no = acc_no, .debit = std::max(amount, {}), .credit = std::max(-amount, {})});
    return EntryLines{lines};
}

// entry is built on books, so books has to be declared first. JV 10 exists from the start, which
// makes 11 the next number proposed.
struct Vouchers : testing::Test {
    Vouchers() {
        add_accounts(books, {{"1010", "Bank", "CA"}, {"5000", "Rent", "OPEXP"}});
        add_vouchers(books, {rent(10)});
        entry.mtr_date = in_year;
    }

    // Choosing the code proposes a number and moves the counter before j_no is tried, so a call
    // can change the counter even when j_no is refused.
    static Refused open(VoucherEntry& entry, std::int64_t j_no) {
        EXPECT_FALSE(entry.choose_code("JV"));
        return entry.check_editrights(j_no);
    }
    std::string counter() { return rows_of(books.journal(), {"j_no"}).at(0); }

    TestBooks books;
    VoucherEntry entry{books, clerk, year};
};

TEST_F(Vouchers, WhoMayEditWhichVoucher) {
    const Date last_year{2023, 12, 31};
    // Where two reasons meet, the table fixes which is reported: the stock mark wins over the
    // period (6), the period over posting and ownership (7), posting over ownership (4). A
    // supervisor gets past the last two only. The period includes its end date, as 8 and 9 show.
    const struct {
        TestVoucher voucher;
        Refused for_clerk;
        Refused for_supervisor;
    } cases[] = {
        {rent(1), {}, {}},
        {rent(2, in_year, "0", "B"), not_owner, {}},
        {rent(3, in_year, "P"), posted, {}},
        {rent(4, in_year, "P", "B"), posted, {}},
        {rent(5, in_year, "*"), stock_voucher, stock_voucher},
        {rent(6, last_year, "*"), stock_voucher, stock_voucher},
        {rent(7, last_year, "P", "B"), outside_period, outside_period},
        {rent(8, year.end, ""), {}, {}},
        {rent(9, year.end.plus_days(1)), outside_period, outside_period},
    };
    for (const auto& [voucher, for_clerk, for_supervisor] : cases) {
        add_vouchers(books, {voucher});
        for (const auto& [user, expected] : {std::pair{clerk, for_clerk}, {supervisor, for_supervisor}}) {
            SCOPED_TRACE(voucher.key.shown() + " for " + user.gcuserid);
            VoucherEntry typed{books, user, year};
            EXPECT_EQ(open(typed, voucher.key.j_no), expected);
            EXPECT_EQ(typed.state(), expected ? EntryState::reading : EntryState::editing);

            // typed still holds the voucher here, so a second entry meets its lock on one that
            // could be edited, and the same refusal as before on the others.
            VoucherEntry second{books, user, year};
            EXPECT_EQ(second.open_directly(voucher.key), expected.value_or(header_locked));
            EXPECT_EQ(second.state(), EntryState::reading);
        }
    }
    entry.forbid_changes();
    EXPECT_EQ(entry.open_directly({"JV", 1}), no_right);
    EXPECT_EQ(entry.state(), EntryState::reading);
}

TEST_F(Vouchers, ANumberIsTakenBackOnlyWhenNobodyElseCouldHaveOne) {
    EXPECT_FALSE(entry.choose_code("JV"));
    EXPECT_EQ(entry.mj_no, 11);
    EXPECT_EQ(counter(), "11");
    entry.revert();
    EXPECT_EQ(counter(), "10");

    // The code proposes 11 first, then the typed 25 pushes the counter up. A typed 7 is below the
    // proposal and leaves it at 11.
    open(entry, 25);
    EXPECT_EQ(counter(), "25");
    entry.revert();
    open(entry, 7);
    EXPECT_EQ(counter(), "11");
    EXPECT_FALSE(entry.open_listed({"JV", 10}));
    EXPECT_THAT(rows_of(books.tran(), {"j_no"}), ElementsAre("10"));
    EXPECT_FALSE(entry.remove());
    EXPECT_EQ(counter(), "0");
    EXPECT_THAT(rows_of(books.gl()), IsEmpty());

    Books elsewhere{books.path()};
    VoucherEntry other{elsewhere, supervisor, year};
    // entry takes 1; other is offered 2 before it tries 1 and is turned away. The counter then
    // stays at 2 when entry reverts, as 2 has been handed out.
    open(entry, 1);
    EXPECT_EQ(open(other, 1), held);
    EXPECT_EQ(other.open_listed({"JV", 1}), held);
    EXPECT_FALSE(other.is_open());
    entry.revert();
    EXPECT_EQ(counter(), "2");
    EXPECT_FALSE(other.check_editrights(1));
    EXPECT_EQ(other.state(), EntryState::adding);
}

TEST_F(Vouchers, ANumberThatADeadCopyHeldIsFreeAtOnce) {
    const auto holder_of = [&](std::int64_t j_no) {
        // j_no is copied because it is a parameter that is gone when holder_of returns. The pause
        // keeps the entry alive until the kill, so it never gets to revert.
        return std::make_unique<SecondProcess>([&, j_no] {
            Books own{books.path()};
            VoucherEntry theirs{own, clerk, year};
            EXPECT_FALSE(open(theirs, j_no));
            EXPECT_EQ(theirs.state(), EntryState::adding);
            SecondProcess::pause();
        });
    };
    std::unique_ptr<SecondProcess> holder = holder_of(11);
    holder->wait_for_pause();
    EXPECT_EQ(open(entry, 11), held);
    EXPECT_EQ(entry.open_listed({"JV", 11}), held);
    holder->kill();

    EXPECT_EQ(counter(), "12");
    EXPECT_FALSE(entry.check_editrights(11));
    EXPECT_EQ(entry.state(), EntryState::adding);
    entry.lines = lines_of({{"5000", 3_money}, {"1010", -3_money}});
    EXPECT_FALSE(entry.save());
    EXPECT_THAT(rows_of(books.tran(), {"j_no", "tr_date"}), ElementsAre("10|20240305", "11|20240305"));
    EXPECT_EQ(counter(), "11");

    // Nor does the counter count a dead copy's number, which is offered again and picked from the list.
    holder = holder_of(12);
    holder->wait_for_pause();
    holder->kill();
    EXPECT_FALSE(entry.choose_code("JV"));
    // The dead copy had moved the counter to 12, hence 13. The revert takes it back to 11, the
    // last saved voucher.
    EXPECT_EQ(entry.mj_no, 13);
    entry.revert();
    EXPECT_EQ(counter(), "11");
    EXPECT_FALSE(entry.choose_code("JV"));
    EXPECT_EQ(entry.mj_no, 12);
    EXPECT_FALSE(entry.check_editrights(12));
    EXPECT_EQ(entry.state(), EntryState::adding);
    entry.revert();
    holder = holder_of(12);
    holder->wait_for_pause();
    holder->kill();
    EXPECT_FALSE(entry.open_listed({"JV", 12}));
    EXPECT_EQ(entry.key(), (VoucherKey{"JV", 12}));
    EXPECT_EQ(entry.state(), EntryState::adding);

    // A header without a date that has lines is no new voucher's, and is left for the re-index.
    entry.revert();
    add_vouchers(books, {rent(20)});
    {
        Transaction write{books};
        Tran& tran = books.tran();
        write.update(find_header(books, {"JV", 20})->set(tran.tr_date, Date{}));
        write.commit();
    }
    EXPECT_EQ(open(entry, 20), held);
    EXPECT_EQ(entry.open_listed({"JV", 20}), held);
}

TEST_F(Vouchers, TheStockSystemsCountersAreLeftAlone) {
    add_vouchers(books, {{{"IV", 7}, in_year, {{"1010", 80_money}, {"5000", -80_money}}, "*"}});
    {
        Transaction write{books};
        Journal& journal = books.journal();
        // 40 is far above the only IV voucher, 7, so a counter worked out anew from the vouchers
        // would show.
        write.update(journal.find("j_code", {"IV"})->set(journal.j_no, 40));
        write.commit();
    }
    EXPECT_EQ(entry.open_listed({"IV", 7}), stock_voucher);
    entry.revert();
    EXPECT_EQ(entry.open_directly({"IV", 7}), stock_voucher);
    entry.revert();
    EXPECT_THAT(rows_of(books.journal(), {"j_code", "j_no"}), ElementsAre("JV|10", "IV|40"));
}

TEST_F(Vouchers, CodesThatProposeNothing) {
    // The leading blank does not hide the reserved IV, while IVX is a different code and merely
    // unknown.
    EXPECT_EQ(entry.choose_code(" IV"), reserved_code);
    EXPECT_EQ(entry.choose_code("IVX"), EntryRefusal(unknown_code, "IVX"));
    EXPECT_EQ(entry.state(), EntryState::choosing);

    add_vouchers(books, {rent(999'999)});
    EXPECT_EQ(entry.choose_code("JV"), EntryRefusal(counter_full, "JV"));
    EXPECT_EQ(entry.mj_no, 0);
    EXPECT_FALSE(entry.check_editrights(11));
    EXPECT_EQ(counter(), "999999");
}

TEST_F(Vouchers, ARefusedSaveWritesNothing) {
    const EntryLines sound = lines_of({{"5000", 5_money}, {"1010", -5_money}});
    // Equal negative sides would balance, so they are refused for their sign. An amount without an
    // account does not count towards the balance, and a line without an amount does not count as a
    // line.
    const struct {
        Date date;
        EntryLines lines;
        EntryRefusal refusal;
    } cases[] = {
        {{}, sound, no_date},
        {{2025, 1, 1}, sound, date_outside_period},
        {in_year, lines_of({{"5000", 5_money}, {"1010", -4.99_money}}), unbalanced},
        {in_year, lines_of({{"5000", 5_money}, {"", -5_money}}), unbalanced},
        {in_year, EntryLines{{{.acc_no = "5000", .debit = -5_money, .credit = -5_money}}}, negative_amount},
        {in_year, lines_of({{"5000", 5_money}, {"77", -5_money}}), {missing_account, "77      "}},
        {in_year, lines_of({{"5000", {}}, {"", {}}}), no_lines},
        {in_year, sound, ledger_locked},
    };
    const std::vector<std::string> before = rows_of(books.gl());
    // The lock is held throughout, yet among the cases only the sound last one reports it: the
    // entry's own checks come first.
    const std::optional<Lock> printing = books.gl().lock_file();
    open(entry, 10);
    for (const auto& [date, lines, refusal] : cases) {
        entry.mtr_date = date;
        entry.lines = lines;
        EXPECT_EQ(entry.save(), refusal);
        EXPECT_FALSE(entry.lines.empty());
    }
    EXPECT_EQ(entry.remove(), ledger_locked);
    EXPECT_EQ(rows_of(books.gl()), before);
}

TEST_F(Vouchers, ASaveUnpostsTakesOverAndDropsUnfinishedLines) {
    add_vouchers(books, {rent(1, in_year, "P")});
    VoucherEntry boss{books, supervisor, year};
    open(boss, 1);
    boss.mtr_date = {2024, 4, 1};
    // The blank line and the one without an amount are dropped, and the rest are numbered 1 and 2
    // without a gap.
    boss.lines = lines_of({{"5000", 7_money}, {"", {}}, {"1010", -7_money}, {"5000", {}}});
    EXPECT_FALSE(boss.checkdataok());
    // A passed check leaves the ledger locked for the save that follows, and the save lets it go.
    EXPECT_FALSE(books.gl().lock_file());
    EXPECT_FALSE(boss.save());
    EXPECT_TRUE(books.gl().lock_file());

    EXPECT_THAT(rows_of(books.gl(), {"j_no", "item_no", "tr_date", "debit", "credit", "post"}),
                ElementsAre(testing::StartsWith("10|"), testing::StartsWith("10|"),
                            "1|1|20240401|7.00|0.00|0", "1|2|20240401|0.00|7.00|0"));
    EXPECT_EQ(rows_of(books.tran()).back(), "JV|1|20240401|0|SU");
    EXPECT_EQ(counter(), "10");
}

TEST_F(Vouchers, AnUnchangedLineStaysPresented) {
    const auto cheque = [](std::string mark) {
        return TestLine{"1010", -50_money, "", "", mark == "1" ? Date{2024, 3, 9} : Date{}, mark};
    };
    add_vouchers(books,
                 {{{"JV", 1},
                   in_year,
                   {cheque("1"), cheque(""), cheque("1"), cheque(""), cheque("1"), {"5000", 250_money}},
                   "0",
                   "A"}});
    open(entry, 1);
    {
        // Somebody reconciles the fourth cheque meanwhile.
        Transaction write{books};
        Gl& gl = books.gl();
        write.update(
            gl.read(entry.lines[3].stored_row).set(gl.ana_code, "1").set(gl.due_date, Date{2024, 3, 20}));
        write.commit();
    }
    // With the first cheque gone, index 1 is the third and index 3 the fifth. Rewording keeps a
    // mark, a new amount drops it but not the date, and the fourth keeps the mark set meanwhile.
    // Raising the fifth from 50 to 100 makes up for the deleted 50, so credits still total 250.
    entry.lines.deleteline(0);
    entry.lines.set_particular(1, "Reworded");
    entry.lines.set_amount(3, Side::credit, 100_money);
    EXPECT_FALSE(entry.save());

    const std::vector<std::string> rows = rows_of(books.gl(), {"ana_code", "due_date"});
    // Skips the two lines of JV 10 and takes the four cheques that are left.
    EXPECT_THAT(std::span(rows).subspan(2, 4), ElementsAre("|", "1|20240309", "1|20240320", "|20240309"));
}

TEST_F(Vouchers, ATemplateIsReplacedWholeAndOnlyByItsOwnerOrASupervisor) {
    const EntryLines lines = lines_of({{"5000", 5_money}, {"", {}}, {"1010", -5_money}});
    // RENT2 begins with RENT, so replacing or deleting RENT by anything less than the whole code
    // would hit these rows too.
    store_template(books, {"RENT2", "Other", "PV", "B"}, lines);
    TemplateEntry mine{books, clerk};
    EXPECT_FALSE(mine.check_editrights("RENT"));
    mine.lines = lines;
    EXPECT_EQ(mine.save(), no_code);
    mine.mj_code = "JV";
    EXPECT_FALSE(mine.save());
    EXPECT_EQ(mine.check_editrights("RENT2"), not_owner);
    EXPECT_EQ(mine.state(), EntryState::reading);

    TemplateEntry boss{books, supervisor};
    boss.check_editrights("RENT");
    boss.lines = lines_of({{"1010", 9_money}, {"5000", -9_money}});
    EXPECT_FALSE(boss.save());
    EXPECT_THAT(rows_of(template_list(books, {})), ElementsAre("RENT||JV|SU", "RENT2|Other|PV|B"));
    EXPECT_THAT(rows_of(books.vhsample(), {"v_code", "item_no", "debit"}),
                ElementsAre("RENT2|1|5.00", "RENT2|2|0.00", "RENT|1|9.00", "RENT|2|0.00"));

    boss.check_editrights("RENT");
    boss.remove();
    EXPECT_FALSE(find_template(books, "RENT"));
    EXPECT_THAT(rows_of(books.vhsample(), {"v_code"}), ElementsAre("RENT2", "RENT2"));
}

TEST_F(Vouchers, LookUpLists) {
    const Date due{2024, 4, 30};
    add_vouchers(books,
                 {{{"IV", 1}, in_year, {{"1010", 80_money, "", "B", due}, {"1010", -80_money, "", "B"}}},
                  {{"JV", 9}, in_year, {{"1010", 30_money, "", "A"}, {"5000", -30_money, "", "C"}}}});
    EXPECT_THAT(rows_of(journal_code_list(books, {}), {"j_code", "j_no"}), ElementsAre("JV|10"));
    EXPECT_THAT(rows_of(voucher_number_list(books, {}, "JV"), {"j_no"}), ElementsAre("    10", "     9"));
    EXPECT_THAT(rows_of(voucher_list(books, {}), {"voucher"}), ElementsAre("IV-1", "JV-9", "JV-10"));
    // The 80 debited and credited for B cancel out, and it is still listed, without a side. C is
    // missing because its line is on 5000.
    EXPECT_THAT(rows_of(document_balance_list(books, {}, "1010")),
                ElementsAre("||~|100.00|100.00|CR", "A||30.00|~|30.00|DR", "B|20240430|80.00|80.00|~|"));
}

TEST(EntryLines, ParticularsAndAmountsFollowTheTyping) {
    EntryLines lines = EntryLines::one_empty();
    lines.set_particular(0, "Rent");
    lines.set_amount(0, Side::credit, 30_money);
    lines.set_amount(0, Side::debit, {});
    EXPECT_EQ(lines[0].credit, 30_money);
    lines.set_amount(0, Side::debit, 100_money);
    lines.addline();
    lines.set_amount(1, Side::debit, 1_money);
    lines.balance_with(1);
    EXPECT_EQ(lines[1].tr_desc, "Rent");
    EXPECT_EQ(lines.totals().credit, 100_money);
    EXPECT_TRUE(lines.totals().balance());

    lines.set_particular(0, "");
    lines.insertline(0);
    lines.set_particular(2, "Fee");
    for (const std::size_t at : {0, 1})
        lines.set_account(at, {"1010"});
    EXPECT_EQ(lines[0].tr_desc + "," + lines[1].tr_desc, "Fee,");
    lines.clear_account(2);
    EXPECT_EQ(lines.totals().credit, Money{});

    // addline answers false once there are 9999 lines, and insertline then refuses as well.
    while (lines.addline()) {
    }
    EXPECT_EQ(lines[9998].tr_desc, "");
    EXPECT_FALSE(lines.insertline(0));
    EXPECT_EQ(lines.size(), 9999U);
}

} // namespace
} // namespace tavo
