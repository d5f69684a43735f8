/*
 * Drives the voucher entry screen by keys and clicks, from the journal code to the saved ledger
 * lines, and compares the grid on the screen with the rows in the books. Each fixture test starts
 * from small books with one stored voucher, JV-1, so a new JV voucher gets number 2. The helpers
 * bring the screen to a known cell or to a balanced but unsaved voucher, and the tests go on from
 * there. They also cover direct edit of a listed line, voucher templates, printing and saves that
 * fail or have to wait. The gallery tests at the end photograph the same screens with demo data.
 */
#include "accounts/screens/gl_upd2.h"
#include "admin/rules/widening.h"
#include "dorvanix/dialogs/preview.h"
#include "driver/screen_test.h"
#include "support/faults.h"
#include "support/gallery.h"

#include <QTableView>
#include <QTest>
#include <QTimer>

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The date of JV-1, inside the accounting year 2024 that the screen accepts.
constexpr Date in_may{2024, 5, 2};

// Fixture with three accounts and one voucher. Only 1200 is marked to keep document numbers, so
// its line carries INV1 and a due date.
struct VoucherScreens : ScreenTest {
    VoucherScreens() {
        empty_the_demo();
        // This Books lives only as long as the constructor, so it is closed before a screen opens
        // the same data.
        Books demo{installation.demo()};
        add_accounts(demo,
                     {{"1010", "Bank", "CA"}, {"1200", "Debtor", "CA", true}, {"5000", "Rent", "OPEXP"}});
        // A positive amount is a debit and a negative one a credit. The lines of a voucher add up
        // to zero, here 80 and -80.
        add_vouchers(demo,
                     {{{"JV", 1},
                       in_may,
                       {{"1200", 80_money, "Sale", "INV1", {2024, 6, 30}}, {"5000", -80_money, "Sale"}}}});
    }

    /// At the first cell of JV-2.
    Operator& new_voucher() { return log_in().choose("11").type("jv\n\n\n"); }
    // Debits 500 to 5000 and credits it to 1010, both with the text Rent, since an empty
    // description takes over the one above. It balances but is not saved.
    Operator& rent_voucher() { return new_voucher().type("5000\nRent\n500\n\n1010\n\n\n500\n"); }
    // The ledger as stored, with debit and credit in separate columns, as in
    // 1|1200|Sale|INV1|20240630|80.00|0.00.
    std::vector<std::string> ledger() {
        return rows_of(books().gl(), {"j_no", "acc_no", "tr_desc", "docno", "due_date", "debit", "credit"});
    }
    // The lines on the screen, saved or not: line, account, name, description, document, due date,
    // debit and credit. Amounts not entered are empty here, where the ledger has 0.00.
    QStringList lines() { return operator_->grid("grdGLupd"); }
    // Gives the names without their first three letters, in the order of this list and not of the
    // screen, so a test can compare one string.
    std::string enabled_buttons() {
        QStringList enabled;
        for (const QString name : {"btnInsert", "btnEdit", "btnDelete", "btnSave", "btnRevert", "btnPrint",
                                   "btnClose", "btnSaveAs", "cmdSample"})
            if (operator_->is_enabled(name))
                enabled << name.mid(3);
        return enabled.join(' ').toStdString();
    }
    // Row and column count from 0, so column 1 is the account and 6 the debit. The rectangle is in
    // coordinates of the viewport, which is why the click goes there and not to the grid itself.
    void click_cell(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        auto& grid = operator_->control<QTableView>("grdGLupd");
        operator_->click(*grid.viewport(), grid.visualRect(grid.model()->index(row, column)).center(),
                         button);
    }
};

TEST_F(VoucherScreens, AWholeVoucherWithoutTheMouse) {
    Operator& op = log_in().choose("11");
    EXPECT_EQ(enabled_buttons(), "Insert Edit Revert Close");
    op.type("\n\n");
    EXPECT_EQ(op.text("txtJNO"), "2");
    op.type("\n");
    EXPECT_EQ(enabled_buttons(), "Insert Edit Revert Close Sample");
    // F5 in the document cell offers the open INV1 of the debtor. Taking it fills in the due date
    // as well, which is why 20240630 is stored though it was not typed.
    op.type("01062024").type("\n12\nPaid\n").press(Qt::Key_F5).type("\n\n\n80\n");

    op.type("7000\n");
    EXPECT_EQ(op.message(), "7000" + app().catalogue.msg_add_account);
    // The unknown account is created from within the line, and the entry then goes on at its
    // description.
    op.type("y").type("Charges\n").press(Qt::Key_Down).type("\n").click("cmdSave");
    ASSERT_EQ(op.focused(), "colTrDesc");
    // F7 fills in what is missing: 80.00 credit less 1.50 debit leaves 78.50, which goes to the
    // debit of 1010.
    op.type("Fee\n1.5\n\n1010\n\n\n").press(Qt::Key_F7);
    EXPECT_EQ(op.focused(), "colDebit");
    EXPECT_EQ(op.text("disTotal_1") + " " + op.text("disTotal_2"), "80.00 80.00");
    EXPECT_EQ(enabled_buttons(), "Save Revert Print Sample");

    op.press(Qt::Key_F9);
    EXPECT_EQ(op.notice(), "Save completed !");
    EXPECT_THAT(ledger(), ElementsAre(testing::_, testing::_, "2|1200|Paid|INV1|20240630|0.00|80.00",
                                      "2|7000|Fee|||1.50|0.00", "2|1010|Fee|||78.50|0.00"));
    // After a save the journal code and the date stay for the next voucher, while the lines are
    // cleared.
    EXPECT_EQ(op.focused() + op.text("txtJCode") + op.text("txtTrDate"), "txtJCodeJV01/06/2024");
    EXPECT_THAT(lines(), IsEmpty());
    // Taking number 3 and leaving without a save must give it back, so the journal still has 2 as
    // its last number below.
    EXPECT_EQ(op.type("\n").text("txtJNO"), "3");
    op.press(Qt::Key_Escape, 2);
    EXPECT_EQ(op.screen(), "");
    EXPECT_THAT(rows_of(books().journal(), {"j_no"}), ElementsAre("2"));
}

TEST_F(VoucherScreens, NoKeyIsLostWhenAllArriveAtOnce) {
    Operator& op = log_in().choose("11");
    // The keys are sent in one go within a single action, so the screen has no pause between them
    // in which to catch up.
    op.run([&] {
        QString keys = "jv\r\r\r";
        for (int pair = 0; pair < 40; ++pair)
            keys += "5000\rRent\r12.34\r\r1010\r\r\r12.34\r";
        for (const QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                key == '\r' ? Qt::Key_Return : Qt::Key(key.toUpper().unicode()), QString{key},
                                {});
    });
    op.press(Qt::Key_F9);
    // 40 pairs of 12.34 make 493.60, so one lost or misplaced key shows in the balance.
    EXPECT_EQ(balance_of(books(), "1010"), -493.60_money);
}

TEST_F(VoucherScreens, CellsAndLineKeys) {
    Operator& op = new_voucher();
    // A voucher keeps at least one line, and with a single line there is nothing for F7 to balance
    // against.
    EXPECT_EQ(op.press(Qt::Key_F6).take_message(), app().catalogue.msg_only_one);
    EXPECT_TRUE(op.press(Qt::Key_F7).take_message().startsWith("Auto-Balance"));
    EXPECT_EQ(op.type("5000\nA\n-5\n").take_message(), "Negative will not accept!");
    EXPECT_EQ(op.press(Qt::Key_Delete).type("\n\n").focused(), "colCredit");
    // The credit of 7 replaces the debit of 3 typed just before it, as a line holds one or the
    // other. F2 then inserts a line above 1010 and the lines below are renumbered.
    op.type("5\n1010\nB\n3\n7\n").press(Qt::Key_Up).press(Qt::Key_F2).type("1200\n");
    EXPECT_THAT(lines(), ElementsAre("1|5000|Rent|A||||5.00", "2|1200|Debtor|B||||", "3|1010|Bank|B||||7.00",
                                     "4|||B||||"));
    // No debit stands against credits of 5.00 and 7.00, so the save is refused.
    EXPECT_EQ(op.press(Qt::Key_F9).take_message(), "Debit & Credit is not balance, can not save!");

    op.press(Qt::Key_F3).type("3\n").press(Qt::Key_F6);
    EXPECT_EQ(op.message(), app().catalogue.msg_confirm_delete + "1010 - Bank");
    op.type("y");
    click_cell(0, 2);
    // The offer to add 99 is not accepted. The line then loses its account and its amount but
    // keeps the description, and the focus goes back to the account.
    EXPECT_EQ(op.type("99\n").take_message(), "99" + app().catalogue.msg_add_account);
    EXPECT_EQ(op.focused(), "colAccNo");
    click_cell(1, 6);
    // The 4 is not confirmed with Enter. Leaving the cell by a click elsewhere has to take it as
    // 4.00.
    op.type("4").click("txtTrDate");
    EXPECT_THAT(lines(), ElementsAre("1|||A||||", "2|1200|Debtor|B|||4.00|", "3|||B||||"));

    EXPECT_TRUE(op.fill("txtTrDate", "01012025").take_message().endsWith("\r{01/01/2024} - {31/12/2024}"));
    // As long as the date lies outside the accounting year, a click into the lines is answered
    // with a message and the focus returns to the date.
    click_cell(1, 6);
    EXPECT_TRUE(op.take_message().startsWith(app().catalogue.msg_over_accyear));
    EXPECT_EQ(op.focused(), "txtTrDate");
}

TEST_F(VoucherScreens, TheShortcutMenuAndTheCalendar) {
    Operator& op = rent_voucher();
    click_cell(0, 1, Qt::RightButton);
    ASSERT_TRUE(QApplication::activePopupWidget());
    // The letter chooses the insert entry of the menu, which puts a new line above the first. It
    // takes over the description only.
    op.type("i");
    EXPECT_EQ(lines().front(), "1|||Rent||||");

    op.click("cmdLookDate").click("cmdPrevMonth").click("cmdOK");
    EXPECT_EQ(op.focused(), "colAccNo");
    // The inserted line still has no account, and that must not stop the save.
    op.press(Qt::Key_F9);
    EXPECT_EQ(rows_of(books().tran()).back(), "JV|2|20240515|0|SU");
}

TEST_F(VoucherScreens, TypingGoesOnAfterAVisitToAnotherScreen) {
    // The account is only half typed when another screen is opened. The 10 must still be in the
    // cell afterwards, so that End and another 10 complete it to 1010.
    Operator& op = new_voucher().type("10").choose("22").click("cmdClose");
    ASSERT_EQ(op.focused(), "colAccNo");
    EXPECT_EQ(op.press(Qt::Key_End).type("10\n").text("disAccName"), "Bank");

    // Closing all screens at once drops the unsaved voucher, and JV-1 alone remains.
    op.run([&] { app().desktop.close_all_screens(); });
    EXPECT_THAT(rows_of(books().tran(), {"j_no"}), ElementsAre("1"));
}

TEST_F(VoucherScreens, LeavingAsksAndGivesTheNumberBack) {
    Operator& op = rent_voucher();
    // Closes the window around the form, the way its frame does, which has to ask the same
    // question as Esc.
    op.run([&] { op.form().parentWidget()->close(); });
    EXPECT_EQ(op.message(), app().catalogue.msg_askto_save);
    op.answer(msg_cancel).press(Qt::Key_Escape).answer(msg_no);
    EXPECT_THAT(rows_of(books().tran(), {"j_no"}), ElementsAre("1"));

    // What is typed in a cell counts, confirmed or not.
    op.type("\n1\n\n\nReworded").press(Qt::Key_Escape).answer(msg_yes);
    EXPECT_EQ(ledger().front(), "1|1200|Reworded|INV1|20240630|80.00|0.00");

    op.press(Qt::Key_F8).type("\n");
    // Delete, Print and SaveAs are on for a stored voucher, while Save stays off until something
    // has been changed.
    EXPECT_EQ(enabled_buttons(), "Insert Edit Delete Revert Print Close SaveAs");
    EXPECT_EQ(op.click("btnDelete").message(), app().catalogue.msg_confirm_delete + "JV         1");
    op.answer(msg_yes).type("\n\n").click("btnClose");
    EXPECT_THAT(ledger(), IsEmpty());
    // The voucher's header must go together with its lines.
    EXPECT_THAT(rows_of(books().tran()), IsEmpty());
}

TEST_F(VoucherScreens, AFailedSaveKeepsWhatWasTyped) {
    Operator& op = rent_voucher();
    run_with_fault(Fault::fail_for_good, 2, [&] { op.press(Qt::Key_F9); });
    EXPECT_TRUE(op.take_message().startsWith("The data could not be written"));
    // A zero balance shows that the failed save left no part of the voucher behind. The second F9
    // then works from what is still on the screen.
    EXPECT_EQ(balance_of(books(), "1010"), Money{});
    op.press(Qt::Key_F9);
    EXPECT_EQ(balance_of(books(), "1010"), -500_money);
}

TEST_F(VoucherScreens, ASaveThatAnotherProgramKeepsWaitingIsRefusedAndKeepsWhatWasTyped) {
    Operator& op = rent_voucher();
    const std::vector<std::string> before = ledger();
    const QStringList typed = lines();
    {
        Books outside{installation.demo()};
        // Held until the end of this block, so the save by F9 can not get at the books in the
        // meantime.
        const Transaction holding{outside};
        QString noticed;
        // The key press returns only when the save has given up waiting. The notice shown during
        // the wait therefore has to be read by a timer that fires in between.
        QTimer::singleShot(1000, [&] { noticed = op.notice(); });
        op.press(Qt::Key_F9);
        EXPECT_EQ(noticed, "Another program is using the company's data. Please wait ...");
        EXPECT_TRUE(op.take_message().startsWith("Another program keeps the company busy"));
    }
    EXPECT_EQ(ledger(), before);
    EXPECT_EQ(lines(), typed);
    op.press(Qt::Key_F9);
    EXPECT_EQ(op.notice(), "Save completed !");
    EXPECT_EQ(balance_of(books(), "1010"), -500_money);
}

TEST_F(VoucherScreens, ABalancingAmountThatNoLineHoldsIsRefusedNotCut) {
    Operator& op = new_voucher();
    // Each amount fits by itself, but 11 times 999,999,999 is 10,999,999,989, and a single
    // balancing line can not hold that.
    for (int line = 0; line < 11; ++line)
        op.type("5000\n\n999999999\n\n");
    op.type("1010\n\n").press(Qt::Key_F7).press(Qt::Key_F9);
    EXPECT_TRUE(op.take_message().contains("too wide"));
    // These two lines are those of JV-1, so nothing of the refused voucher was written, while its
    // 12 lines stay on the screen.
    EXPECT_EQ(ledger().size(), 2U);
    EXPECT_EQ(lines().size(), 12);
}

TEST_F(VoucherScreens, JournalCodesAreRefusedOrMadeOnTheSpot) {
    Operator& op = log_in().choose("11");
    // IV can not be used for entry here. PV is merely unknown and can be created, after which its
    // numbering begins at 1.
    EXPECT_EQ(op.type("iv\n").take_message(), app().catalogue.msg_reserve_jcode);
    EXPECT_EQ(op.type("pv\n").take_message(), "PV    " + app().catalogue.msg_add_jcode);
    op.type("Payments").click("cmdSave");
    EXPECT_EQ(op.focused() + op.text("txtJNO"), "txtJNO1");
    op.press(Qt::Key_Escape).type("\n").click("cmdLookJNo");
    EXPECT_TRUE(op.take_message().startsWith("Jour Code: PVNo Trans No."));
    // F5 in the number field lists the stored vouchers of the journal, and Enter takes JV-1,
    // recognised by its date.
    op.press(Qt::Key_Escape).type("jv\n").press(Qt::Key_F5).type("\n");
    EXPECT_EQ(op.focused() + op.text("txtTrDate"), "txtTrDate02/05/2024");
}

TEST_F(VoucherScreens, AnEmptyChartOffersTheSample) {
    empty_the_demo();
    Operator& op = log_in().choose("11");
    op.type("jv\n\nGeneral").click("cmdSave").type("\n\n\n");
    // With no accounts to choose from, the first account cell offers to load the sample chart.
    // After that an account can be picked at once.
    EXPECT_EQ(op.message(), app().catalogue.msg_use_sample);
    op.type("y\n");
    EXPECT_EQ(op.focused(), "colTrDesc");
    EXPECT_NE(op.text("disAccName"), "");
}

TEST_F(VoucherScreens, DirectEdit) {
    add_clerk("A", {"2", "21"});
    const ListedLine credit_line{{"JV", 1}, "5000", "Sale", "", {}, 80_money};
    // Empty until the call has returned, so a screen that is still open can be told from one that
    // was left without a change.
    std::optional<bool> changed;
    const auto edit = [&] { changed = gl_upd2(app(), credit_line); };

    Operator& op = log_in().run(edit);
    // The edit opens on the line that was asked for, the second of JV-1, and not on the first.
    EXPECT_EQ(op.focused() + op.text("colAccNo"), "colAccNo5000");
    op.type("1010").press(Qt::Key_F9);
    EXPECT_EQ(changed, true);
    EXPECT_EQ(balance_of(books(), "1010"), -80_money);

    op.choose("41");
    log_in("A", "").run(edit);
    // This clerk gets to see the voucher but has neither Save nor Delete.
    EXPECT_EQ(enabled_buttons(), "Insert Edit Revert Close SaveAs");
    // Nor is there a way round the missing right through the voucher list.
    add_vouchers(books(), {{{"JV", 2}, in_may, {{"1010", 1_money}, {"5000", -1_money}}, "0", "A"}});
    op.click("btnEdit").press(Qt::Key_Down).type("\n");
    EXPECT_EQ(op.text("txtJNO"), "2");
    EXPECT_FALSE(op.is_enabled("txtTrDate"));
    op.click("btnRevert");
    // Left without a save, the edit reports that nothing was changed.
    EXPECT_EQ(changed, false);
}

TEST_F(VoucherScreens, DirectEditBesideAPrintedVoucher) {
    Operator& op = rent_voucher();
    app().program.sys_printername = printers.front().name;
    // The unsaved JV-2 stays open while JV-1 is edited on top of it. The first F9 has to save JV-1
    // and the second JV-2, without mixing their lines.
    op.click("btnPrint").press(Qt::Key_Escape).run([&] { gl_upd2(app(), {{"JV", 1}}); });
    EXPECT_EQ(op.type("\nReworded").press(Qt::Key_F9).message(), "");
    op.press(Qt::Key_F9);
    EXPECT_THAT(rows_of(books().gl(), {"j_no", "tr_desc"}),
                ElementsAre("1|Reworded", "1|Sale", "2|Rent", "2|Rent"));
}

TEST_F(VoucherScreens, AnOpenVoucherFollowsItsAccountsThroughConvert) {
    Operator& op = log_in().choose("11").type("jv\n1\n\n\nReworded\n").choose("14");
    const auto convert = [&](const QString& from, const QString& to) {
        op.type(from + "\n").click("btnKey").type(to + "\n").take_message();
        op.click("btnInsert");
    };
    // The order matters: 5000 is freed first and then given to the bank. A voucher still holding
    // the old number would now be posted to the bank instead of to rent.
    convert("5000", " 5100");
    convert("1010", "5000");
    op.click("btnClose").press(Qt::Key_F9);
    // The voucher open during both converts is saved under the new number, including its leading
    // blank.
    EXPECT_EQ(ledger().back(), "1| 5100|Sale|||0.00|80.00");

    // Clicking through the account cell keeps a number that begins with a blank, and its amount.
    op.type("\n1\n");
    click_cell(1, 1);
    click_cell(0, 1);
    EXPECT_EQ(lines().back(), "2| 5100|Rent|Sale||||80.00");
}

TEST_F(VoucherScreens, TheLastOfTheLines) {
    {
        Books demo{installation.demo()};
        // 9998 lines of 1 and one credit of 9998 make a balanced voucher of 9999 lines.
        TestVoucher longest{{"JV", 2}, in_may, std::vector<TestLine>(9998, {"5000", 1_money})};
        longest.lines.push_back({"1010", -9998_money});
        add_vouchers(demo, {longest});
    }
    // 12345 lies beyond the last line, and F3 stops there.
    Operator& op = log_in().choose("11").type("jv\n2\n\n").press(Qt::Key_F3).type("12345\n");
    // F2 adds no line to a voucher this long, so the typing changes the last line and the ledger
    // still gains 9999 rows.
    op.press(Qt::Key_F2).type("\nLast\n\n\n").press(Qt::Key_F9);
    EXPECT_EQ(ledger().size(), 2U + 9999);
    EXPECT_EQ(ledger().back(), "2|1010|Last|||0.00|9998.00");
}

TEST_F(VoucherScreens, PrintsWhatIsOnTheScreenAndAfterASave) {
    Operator& op = rent_voucher();
    app().program.sys_printername = printers.front().name;
    app().program.sys_autoprint = true;
    // Printing works before the first save and already uses the number that the new voucher has
    // taken.
    EXPECT_THAT(op.click("btnPrint").preview_text(), testing::HasSubstr("JV-2"));
    op.press(Qt::Key_Escape).press(Qt::Key_F9);
    // With automatic printing on, the preview comes up by itself after the save.
    EXPECT_THAT(op.preview_text(), testing::HasSubstr("500.00"));
    op.press(Qt::Key_Escape);
    EXPECT_EQ(op.focused(), "txtJCode");
    // The ledger can be locked again, so printing has not left a lock on it.
    EXPECT_TRUE(books().gl().lock_file());
}

TEST_F(VoucherScreens, TemplatesAreKeptTakenAndMadeFromVouchers) {
    switch_templates_on();
    Operator& op = log_in().choose("18");
    // A bar is refused in a template code, with a message that shows the character.
    EXPECT_TRUE(op.type("a|b\n").take_message().contains("\"|\""));
    EXPECT_EQ(op.type("rent\nMonthly\n\t").take_message(), app().catalogue.msg_null_jcode);
    EXPECT_EQ(op.type("jx\n").take_message(), "Not found journal code: JX");
    op.type("jv\n1200\nRent\nD7\n500\n\n1010\n\n").press(Qt::Key_F7).press(Qt::Key_F9);
    EXPECT_THAT(rows_of(books().vhtran()), ElementsAre("RENT|Monthly|JV|SU"));
    op.press(Qt::Key_Escape);

    op.choose("11").type("jv\n\n\n").press(Qt::Key_F8);
    // The preview of a template puts the document number in brackets behind the description.
    EXPECT_THAT(op.grid("grdViewJour"),
                ElementsAre("1200|Debtor|Rent [ D7 ]|500.00|", "1010|Bank|Rent||500.00"));
    EXPECT_TRUE(op.is_enabled("cmdR2") && !op.is_enabled("cmdR3"));
    op.type("\n").press(Qt::Key_F9);
    EXPECT_EQ(balance_of(books(), "1010"), -500_money);

    op.type("\n1\n").click("btnSaveAs").type("rent\nSale\n\n");
    // A template code that is already in use is refused, and the dialog stays open for another
    // one.
    EXPECT_EQ(op.take_message(), "這個傳票模版編號: RENT 已經存在了!");
    EXPECT_EQ(op.type("sale\n\n\n").take_message(), "Save as voucher template: SALE successful!");
    op.click("btnClose").choose("18").type("\n").press(Qt::Key_Down).type("\n");
    // The template made from JV-1 keeps the document INV1 but not the due date.
    EXPECT_EQ(lines().front(), "1|1200|Debtor|Sale|INV1||80.00|");
    op.click("btnDelete").answer(msg_yes);
    // Deleting SALE must leave the two lines of RENT alone.
    EXPECT_THAT(rows_of(books().vhsample(), {"v_code"}), ElementsAre("RENT", "RENT"));
}

TEST_F(VoucherScreens, ATemplateBalancesWithTheRowsRemovedFromItAVoucherWithItsLines) {
    switch_templates_on();
    Operator& op = log_in().choose("18").type("rent\nMonthly\njv\n");
    const auto remove_the_second_line_and_balance = [&] {
        // The second line is removed before it has an amount, which leaves the 500 debit as the
        // only line.
        op.type("5000\nRent\n500\n\n1010\n\n").press(Qt::Key_F6).answer(msg_yes);
        ASSERT_EQ(op.focused(), "colDebit");
        op.press(Qt::Key_F7);
    };
    remove_the_second_line_and_balance();
    EXPECT_EQ(op.message(), "");
    // In a template the removed row still counts as something to balance against. It holds no
    // amount, so F7 empties the debit. A voucher has just its one line and keeps the 500.00.
    EXPECT_THAT(lines(), ElementsAre("1|5000|Rent|Rent||||"));

    op.click("btnRevert").click("btnClose").choose("11").type("jv\n\n\n");
    remove_the_second_line_and_balance();
    EXPECT_TRUE(op.take_message().startsWith("Auto-Balance"));
    EXPECT_THAT(lines(), ElementsAre("1|5000|Rent|Rent|||500.00|"));
}

TEST_P(Gallery, VoucherEntry) {
    switch_templates_on();
    Operator& op = log_in().choose("11").type("rv\n\n\n1110\n");
    op.type(language == Language::english ? "Cheque received" : "收到支票")
        .type("\n123456789.5\n\n1210\n\nINV-1042\n30062024");
    op.press(Qt::Key_F7);
    photograph("gl_upd2");
    op.click("btnRevert").type("pv\n\n\n").press(Qt::Key_F8);
    photograph("gl_vhtran");
    op.press(Qt::Key_Escape).click("btnRevert").type("\n1\n");
    photograph("gl_upd2_read_only");
    op.click("btnSaveAs");
    photograph("gl_saveas_vhsam");
    op.click("cmdCancel").click("btnClose").choose("18").type("payroll\n\n\n");
    photograph("gl_vhsam");
}

TEST_P(Gallery, TheWidestVoucher) {
    Operator& op = log_in().press(Qt::Key_Escape, 2);
    // The fields are widened before the voucher screen is opened, so that it is laid out for the
    // widest data.
    ASSERT_FALSE(widen_fields(books(), app().company, widest));
    const bool in_english = language == Language::english;
    // The English text is 24 characters taken ten times, 240 in all, and the Chinese one is 10
    // characters taken twelve times.
    const QString particular =
        in_english ? QString{"RENT AND RATES FOR MAY, "}.repeated(9) + "RENT AND RATES FOR MARCH"
                   : QString{"五月份租金及管理收入"}.repeated(12);
    const std::string account = "DEBTOR-HK-0123456789";
    add_accounts(books(), {{account, "WHOLESALE CUSTOMERS, HONG KONG", "CA", true}});
    std::vector<TestLine> lines(
        9, {account, 999'999'999.99_money, app().locale().encode(particular), "INV-2024-0000001", in_may});
    // Nine times 999,999,999.99 is 8,999,999,999.91, so this one credit balances the nine debits.
    lines.push_back({"1110", -8'999'999'999.91_money});
    add_vouchers(books(), {{{"MONTHEND2024", 999'999}, in_may, lines}});

    op.choose("11").type("monthend2024\n\n999999\n\n\n");
    photograph("gl_upd2_widest");
    // The name below the lines is whole: its box has no room to scroll.
    const auto& name = op.control<QLineEdit>("disAccName");
    EXPECT_GE(name.width(), name.fontMetrics().horizontalAdvance(name.text()) + op.form().px(12));
    app().program.sys_printername = printers.front().name;
    for (const char* paper : {"A4", "US Letter", "A5"}) {
        app().program.sys_pagesize = paper;
        const Pages& pages = dynamic_cast<Preview&>(op.click("btnPrint").form()).pages;
        add_to_gallery(pages, std::string{"gl_vch_widest-"} + paper, language);
        QString printed;
        // The pieces are joined without a gap, so a word broken between two printed lines is still
        // found.
        for (int page = 0; page < pages.count(); ++page)
            printed += page_lines(pages, page).join("");
        // The counted word ends each English text and occurs once in it. The Chinese character
        // closes each of the 12 repeats, which makes 108 on nine lines. A lower count means text
        // cut off on that paper.
        EXPECT_EQ(printed.count(in_english ? "MARCH" : "入"), in_english ? 9 : 9 * 12) << paper;
        op.press(Qt::Key_Escape);
    }
}

} // namespace
} // namespace tavo
