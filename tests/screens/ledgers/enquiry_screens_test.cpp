/*
 * Drives the account enquiry from the list of accounts down to movements, control documents and
 * voucher entry, and the voucher search beside it, with key presses and clicks on a small book of
 * known amounts. A test logs in, chooses a menu bar and then walks down with Enter and up with
 * Escape, so the next key depends on which screen is on top. Most expected figures follow from the
 * voucher amounts, so changing the book shifts them. A second connection to the same company plays
 * another user, which shows when a screen reads the books again and when it keeps old rows.
 */
#include "dorvanix/controls/grids.h"
#include "driver/screen_test.h"
#include "ledgers/small_book.h"

#include <QTest>

namespace tavo {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Members are set up before the constructor body, so other_user is already open on the demo
// company when the book is filled through it. A test calls log_in afterwards and finds the small
// book in place.
class Enquiry : public ScreenTest {
protected:
    Enquiry() {
        empty_the_demo();
        fill_small_book(other_user);
    }

    /// The current row of a grid as it shows; empty when no row is current.
    QString current(const QString& grid) {
        // Rows are read as text with their cells joined by '|'. The row number is unsigned and the
        // list index signed, hence the cast.
        const std::optional<std::size_t> row = operator_->control<grdviewer>(grid).current_row();
        return row ? operator_->grid(grid)[static_cast<qsizetype>(*row)] : QString{};
    }
    QString account() { return current("grdLookupAcc").section('|', 0, 0); }
    // Runs of blanks are reduced to one, so expected captions are written with single spaces
    // whatever padding the window title has.
    QString caption() { return operator_->form().windowTitle().simplified(); }

    // Deletes the lines of the voucher through the second connection. Nothing tells the open
    // screens of it, so a test refreshes before it expects them to show the change.
    void remove_elsewhere(const VoucherKey& voucher) {
        Transaction write{other_user};
        for (const Record& line : other_user.gl().seek("cno", voucher.values()))
            write.remove(line);
        write.commit();
    }

    /// In voucher entry: the Delete button, confirmed.
    void delete_voucher() { operator_->click("btnDelete").answer(msg_yes); }

    /// Takes that bar of the enquiry's shortcut menu, counting only those that can be chosen.
    void shortcut(int bar) {
        // The request goes to the viewport, because a scroll area receives its mouse and menu
        // events there and not on its frame.
        operator_->run([this] {
            QContextMenuEvent request{QContextMenuEvent::Mouse, {}, {}};
            QApplication::sendEvent(operator_->control<grdviewer>("grdLookupAcc").viewport(), &request);
        });
        // The menu opens with no bar chosen, so the first Down lands on bar 1 and as many presses
        // as the number reach the wanted one. Down passes over disabled bars.
        operator_->press(Qt::Key_Down, bar).type("\n");
    }

    /// On the first cell of that row.
    void double_click(const QString& name, int row) {
        const auto& grid = operator_->control<grdviewer>(name);
        QWindow* window = grid.window()->windowHandle();
        // The cell rectangle is in viewport coordinates, but the click below is sent to the native
        // window. Without the mapping it would land too high or too far left by the offset of the
        // grid.
        const QPoint cell = grid.visualRect(grid.model()->index(row, 0)).center();
        const QPoint place = grid.viewport()->mapTo(grid.window(), cell);
        operator_->run([=] { QTest::mouseDClick(window, Qt::LeftButton, {}, place); });
    }

    // A second set of books on the company that the operator works in. Balances read through it
    // show what was really saved, not what a screen holds.
    Books other_user{installation.demo()};
};

} // namespace

// SV 11 is lowered from 9,000.00 to 8,000.00 four screens deep. Document C falls from 9,205.00 to
// 8,205.00, the debtor to 8,208.00 with the 3.00 that has no document, and Sales from 9,305.00 to
// 8,305.00.
TEST_F(Enquiry, ACorrectedVoucherReachesEveryScreenAboveIt) {
    // The typed 12 finds account 1200 and its Enter ends the search text; Ctrl+Enter then opens
    // the control documents instead of the movements.
    Operator& op = log_in().choose("21").type("12\n").press(Qt::CTRL | Qt::Key_Return);
    EXPECT_THAT(op.grid("grdViewDoc"),
                ElementsAre("|3.00||3.00|Dr", "A|100.00|100.00|0.00|", "C|9,205.00||9,205.00|Dr"));
    op.press(Qt::Key_End).type("\n");
    EXPECT_EQ(caption(), "A/C No.: 1200 [Debtor] -> 9,205.00");

    // From the account: particular, document, due date, debit. Then the credit of the line below.
    ASSERT_EQ(op.press(Qt::Key_End).type("\n").screen(), "frmGLupd");
    // Both sides have to change before F9 saves, otherwise the voucher would no longer balance.
    op.type("\n\n\n\n8000\n").press(Qt::Key_Down).type("8000").press(Qt::Key_F9);
    ASSERT_EQ(op.screen(), "frmViewDocMov") << op.message().toStdString();
    EXPECT_EQ(current("grdViewDocMov"), "01/03/2024|SV|11|Sale 11|8,000.00||8,205.00");
    EXPECT_EQ(caption(), "A/C No.: 1200 [Debtor] -> 8,205.00");

    // A later edit that is given up does not take the change back.
    EXPECT_EQ(op.type("\n").press(Qt::Key_Escape).take_message(),
              "You do not change any data, do you want to exit now ?");
    op.press(Qt::Key_Escape);
    EXPECT_EQ(current("grdViewDoc"), "C|8,205.00||8,205.00|Dr");
    op.press(Qt::Key_Escape);
    EXPECT_EQ(current("grdLookupAcc"), "1200|Debtor|Current Assets|8,208.00|-");
    EXPECT_EQ(op.focused(), "grdLookupAcc");
    // A credit balance is negative in the books, while the screens show it in a column of its own.
    EXPECT_EQ(balance_of(other_user, "4000"), -8305_money);
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(Enquiry, ADoubleClickGoesDownFromTheRowUnderIt) {
    Operator& op = log_in().choose("21");
    // Rows count from 0: row 5 is 5000, which has no lines, so the list stays on top and only the
    // current row moves. Row 4 is 4000.
    double_click("grdLookupAcc", 5);
    EXPECT_EQ(op.screen() + account(), "frmGlLkAcc5000") << "it has no lines";
    double_click("grdLookupAcc", 4);
    ASSERT_EQ(caption(), "A/C No.: 4000 [Sales] Credit Balance: ( 9,305.00 )");
    // The journal grid shows the lines of the current voucher and is the end of the way down, so a
    // double click there opens nothing.
    double_click("grdViewJour", 0);
    EXPECT_EQ(op.screen(), "frmViewMov");
    // Row 2 is the third movement of Sales, after SV 1 and SV 2. Deleting this voucher of 5.00
    // takes 9,305.00 to 9,300.00.
    double_click("grdViewMov", 2);
    ASSERT_EQ(op.screen(), "frmGLupd");
    EXPECT_EQ(op.text("txtJNO"), "9");
    delete_voucher();
    op.press(Qt::Key_Escape);
    EXPECT_EQ(current("grdLookupAcc"), "4000|Sales|Sales|-|9,300.00");
}

TEST_F(Enquiry, BalancesFollowTheAsAtDateAndTheHideOption) {
    Operator& op = log_in().choose("21");
    EXPECT_THAT(op.grid("grdLookupAcc"),
                ElementsAre("1010|Bank|Current Assets|1,100.00|-", "1200|Debtor|Current Assets|9,208.00|-",
                            "1900|Suspense|-|0.00|0.00", "3000|Capital|Capital|-|1,000.00",
                            "4000|Sales|Sales|-|9,305.00", "5000|Rent|Other Operating Expenses|-|-"));
    // Dates before and after the permitted range are refused with different messages, so both ends
    // are tried before a date that is accepted.
    op.press(Qt::ALT | Qt::Key_D).type("31122023\n");
    EXPECT_TRUE(op.take_message().contains("can not less than"));
    op.press(Qt::ALT | Qt::Key_D).type("01012025\n");
    EXPECT_TRUE(op.take_message().contains("can not large than"));

    // On 1 January Sales holds SV 1 with 40.00 and SV 2 with 60.00. Suspense and Rent are hidden,
    // which leaves four of the six rows, and 4000 stays current although its row number changes.
    op.type("4\n").press(Qt::Key_F8).press(Qt::ALT | Qt::Key_D).type("01012024\n");
    EXPECT_EQ(caption(), "Account Balance Enquiry - As at Date: 01/01/2024");
    EXPECT_EQ(op.grid("grdLookupAcc").size(), 4);
    EXPECT_EQ(current("grdLookupAcc"), "4000|Sales|Sales|-|100.00");
    EXPECT_THAT(op.press(Qt::Key_F7).preview_text(),
                AllOf(HasSubstr("As at Date: 01/01/2024"), HasSubstr("1,100.00|1,100.00"),
                      Not(HasSubstr("Suspense"))));

    // The voucher goes while the preview is open. Back in the list all six accounts return and
    // Sales shows 100.00 - 60.00 = 40.00, still as at 1 January.
    remove_elsewhere({"SV", 2});
    op.press(Qt::Key_Escape).press(Qt::ALT | Qt::Key_W).press(Qt::Key_F9);
    EXPECT_EQ(op.grid("grdLookupAcc").size(), 6);
    EXPECT_EQ(current("grdLookupAcc"), "4000|Sales|Sales|-|40.00");
}

TEST_F(Enquiry, AsksForTheAsAtDateInTheFormatThatItReads) {
    Operator& op = log_in();
    // The format is set before the enquiry is opened. The prompt, the digits typed and the caption
    // all have to follow it: 20240101 is read as year, month, day.
    app().company.cosysdateformat = "ANSI";
    op.choose("21").press(Qt::ALT | Qt::Key_D);
    EXPECT_EQ(op.text("lblTitle"), "System as at date[Format: yyyy-mm-dd]:");
    op.type("20240101\n");
    EXPECT_EQ(caption(), "Account Balance Enquiry - As at Date: 2024-01-01");
    EXPECT_EQ(op.grid("grdLookupAcc")[1], "1200|Debtor|Current Assets|100.00|-");
}

TEST_F(Enquiry, TypeAheadEndsOnEnterOrThreeSecondsAfterTheFirstKey) {
    Operator& op = log_in().choose("21").type("15").press(Qt::Key_Backspace).type("9");
    EXPECT_EQ(op.notice(), "19");
    // While search text is being typed, Escape does not close the list and F5 does not open the
    // find box. The Enter that follows still ends the text 19 and leaves account 1900 current.
    EXPECT_EQ(op.press(Qt::Key_Escape).press(Qt::Key_F5).screen(), "frmGlLkAcc");
    EXPECT_EQ(op.type("\n").notice(), "");
    EXPECT_EQ(account(), "1900");

    // Had the text gone on across the columns it would read 13, which no account number starts
    // with.
    op.type("1").press(Qt::Key_Right).type("3\n");
    EXPECT_EQ(account(), "3000") << "another column starts the text afresh";
    // The second wait ends 3.1 seconds after the 1 but only 2.1 seconds after the 2. A clock
    // restarted by each key would still be running here.
    op.type("1").wait(1000).type("2").wait(2100);
    EXPECT_EQ(account(), "1200");

    // No account starts with 7, so no row is current. The commands for an account, and the
    // printout, then have to do nothing rather than work on some other row.
    op.type("7\n").press(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(account(), "");
    EXPECT_EQ(op.type("\n").press(Qt::Key_F7).press(Qt::ALT | Qt::Key_M).screen(), "frmGlLkAcc");
}

// The text "al" occurs in Capital and Sales, so the search alternates between 3000 and 4000 and
// the third find wraps to the first. The next button depends on there being a text to look for,
// not on a match: it stays enabled after "nowhere" and is disabled by a blank text.
TEST_F(Enquiry, FindNextGoesRoundAndTheButtonsFollowTheAccount) {
    Operator& op = log_in().choose("21");
    EXPECT_TRUE(op.is_enabled("cmdBankRec") && !op.is_enabled("cmdDocument") &&
                !op.is_enabled("cmdSearchNext"));
    op.press(Qt::Key_F5).type("al\n");
    EXPECT_EQ(account(), "3000");
    op.press(Qt::Key_F6);
    EXPECT_EQ(account(), "4000");
    EXPECT_TRUE(!op.is_enabled("cmdBankRec") && op.is_enabled("cmdDocument"));
    op.press(Qt::ALT | Qt::Key_N);
    EXPECT_EQ(account(), "3000");

    op.press(Qt::Key_F5).type("nowhere\n");
    EXPECT_TRUE(account().isEmpty() && op.is_enabled("cmdSearchNext"));
    EXPECT_FALSE(op.press(Qt::Key_F5).type(" \n").is_enabled("cmdSearchNext"));

    // Home returns to the bank account, the row for which the reconciliation button was enabled at
    // the start.
    EXPECT_EQ(op.press(Qt::Key_Home).press(Qt::ALT | Qt::Key_B).screen(), "GL_PRESENT_PRO");
}

TEST_F(Enquiry, OnlyTheShortcutMenuTriesAnAccountWithoutLines) {
    Operator& op = log_in().choose("21").press(Qt::Key_End);
    EXPECT_EQ(op.type("\n").screen(), "frmGlLkAcc");
    // Enter did nothing on an account without lines, but the first bar of the menu looks for them
    // and reports that there are none.
    shortcut(1);
    EXPECT_EQ(op.take_message(), "No record found !");
    EXPECT_EQ(account(), "5000");
    // The bar hides accounts without movement. The current row 5000 disappears with them, so the
    // row above becomes current.
    shortcut(4);
    EXPECT_EQ(account(), "4000") << "5000 is hidden";
}

// Uses the plain fixture, since the constructor of the other one would fill the chart again.
TEST_F(ScreenTest, EnquiryOfAnEmptyChartCanOnlyBeLeft) {
    empty_the_demo();
    Operator& op = log_in().choose("21");
    EXPECT_FALSE(op.is_enabled("grdLookupAcc") || op.is_enabled("cmdRefresh"));
    EXPECT_EQ(op.press(Qt::Key_F5).screen(), "frmGlLkAcc");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(Enquiry, MovementsKeepTheirVoucherCurrentWhileItIsThere) {
    // The first Enter ends the search text, the second opens the movements, and two Downs lead to
    // SV 9.
    Operator& op = log_in().choose("21").type("4\n\n").press(Qt::Key_Down, 2);
    EXPECT_EQ(caption(), "A/C No.: 4000 [Sales] Credit Balance: ( 9,305.00 )");
    EXPECT_THAT(op.grid("grdViewJour"),
                ElementsAre("1200|Debtor|Sale 9 [ C ]|5.00|", "4000|Sales|Sale 9 [ C ]||5.00"));
    EXPECT_TRUE(current("grdViewJour").startsWith("4000"));

    // SV 1 stood above the current line, so after the refresh the same voucher has another row
    // number. Its running balance loses 40.00 and becomes 60.00 + 5.00 = 65.00 in credit.
    remove_elsewhere({"SV", 1});
    op.press(Qt::ALT | Qt::Key_R);
    EXPECT_EQ(current("grdViewMov"), "SV|9|01/02/2024|Sale 9 [ C ]||5.00|-65.00");

    EXPECT_EQ(op.type("\n").text("disAccName"), "Sales") << "voucher entry stands on the same line";
    delete_voucher();
    // 9,305.00 less the 40.00 removed elsewhere and the 5.00 deleted here. The deleted voucher was
    // the current one, so no line is current and the journal grid below is empty.
    EXPECT_EQ(caption(), "A/C No.: 4000 [Sales] Credit Balance: ( 9,260.00 )");
    EXPECT_TRUE(current("grdViewMov").isEmpty() && op.grid("grdViewJour").empty());
    // With no current line neither Enter nor the edit key may open voucher entry.
    EXPECT_EQ(op.type("\n").press(Qt::ALT | Qt::Key_E).screen(), "frmViewMov");
    op.press(Qt::Key_Escape);
    EXPECT_EQ(current("grdLookupAcc"), "4000|Sales|Sales|-|9,260.00");
}

TEST_F(Enquiry, AViewThatLosesItsLastLineSaysSoAndCloses) {
    Operator& op = log_in().choose("21").type("19\n\n");
    // The caption has no balance when the view opens; the refresh adds it, and zero counts as a
    // debit.
    EXPECT_EQ(caption(), "A/C No.: 1900 [Suspense]");
    op.press(Qt::ALT | Qt::Key_R);
    EXPECT_EQ(caption(), "A/C No.: 1900 [Suspense] Debit Balance: 0.00");

    // The first Enter opens the row without a document number and the second its one voucher.
    // Deleting that leaves the movement view empty, so it closes to the document list, where A has
    // moved up into the first row.
    op.press(Qt::Key_Escape).type("12\n").press(Qt::ALT | Qt::Key_U).type("\n\n");
    delete_voucher();
    EXPECT_EQ(op.take_message(), "No corresponding Control Document : [                ]");
    EXPECT_EQ(current("grdViewDoc"), "A|100.00|100.00|0.00|") << "the row keeps its number";
    EXPECT_THAT(op.press(Qt::Key_F7).preview_text(),
                HasSubstr("A/C No.: 1200 [Debtor] Control Document Summary Report"));
    EXPECT_THAT(op.press(Qt::Key_Escape).type("\n").press(Qt::Key_F7).preview_text(),
                HasSubstr("10/02/2024|RV|1|Paid|100.00|0.00"));

    // Closes the preview, the movements and the documents, which leads back to the list of
    // accounts. JV 1 holds the only line of 3000, so its removal empties the view at the next
    // refresh.
    op.press(Qt::Key_Escape, 3).type("3\n\n");
    remove_elsewhere({"JV", 1});
    EXPECT_EQ(op.press(Qt::ALT | Qt::Key_R).take_message(), "Not any movement for this account : 3000");
    EXPECT_EQ(op.screen(), "frmGlLkAcc");
}

TEST_F(Enquiry, DocumentsEmptiedElsewhereStayOpenAndLeadNowhere) {
    Operator& op = log_in().choose("21").type("12\n").press(Qt::CTRL | Qt::Key_Return);
    // These are all the vouchers with a line on 1200. The first item names its type so that the
    // type of the list can be deduced; the others take it over.
    for (const VoucherKey& voucher :
         {VoucherKey{"SV", 1}, {"SV", 2}, {"SV", 9}, {"SV", 10}, {"SV", 11}, {"RV", 1}, {"JV", 2}})
        remove_elsewhere(voucher);
    EXPECT_TRUE(op.press(Qt::ALT | Qt::Key_R).grid("grdViewDoc").empty());
    EXPECT_EQ(op.message(), "");
    EXPECT_EQ(op.type("\n").press(Qt::ALT | Qt::Key_V).screen(), "frmViewDoc");
    op.press(Qt::Key_Escape);
    // Nothing was edited from these screens, so the list is not read again on the way back. After
    // a voucher is deleted through them, as in the movement test, it is.
    EXPECT_EQ(current("grdLookupAcc"), "1200|Debtor|Current Assets|9,208.00|-") << "not rebuilt";
}

TEST_F(Enquiry, SearchResultsKeepTheirPlaceAndStayOpenWhenEmptied) {
    // The leading blank is left out of the search and of the printout, but the box itself keeps
    // it, as the last check shows.
    Operator& op = log_in().choose("2C").fill("txtParticular", " sale 1").click("cmdOK");
    // Number and name stand on the first line of an account and are left empty on the following
    // ones.
    EXPECT_THAT(op.grid("grdVsearch"), ElementsAre("1200|Debtor|01/02/2024|SV-10|Sale 10 [C]|200.00|",
                                                   "||01/03/2024|SV-11|Sale 11 [C]|9,000.00|",
                                                   "4000|Sales|01/02/2024|SV-10|Sale 10 [C]||200.00",
                                                   "||01/03/2024|SV-11|Sale 11 [C]||9,000.00"));
    EXPECT_THAT(op.press(Qt::Key_End).press(Qt::Key_F7).preview_text(),
                AllOf(HasSubstr("Include sale 1"), HasSubstr("4000  Sales"), HasSubstr("9,200.00|9,200.00")));
    EXPECT_EQ(op.press(Qt::Key_Escape).type("\n").text("disAccName"), "Sales");
    // Deletes SV 11, the last row. The row before it becomes current and now carries the account
    // number and name, as the first remaining line of 4000.
    delete_voucher();
    EXPECT_EQ(current("grdVsearch"), "4000|Sales|01/02/2024|SV-10|Sale 10 [C]||200.00");

    remove_elsewhere({"SV", 10});
    // Unlike the movement view, an emptied result list stays open, and its edit button does
    // nothing. The same search made afresh is refused with a message.
    EXPECT_TRUE(op.click("cmdRefresh").click("cmdEditVoucher").grid("grdVsearch").empty());
    EXPECT_EQ(op.press(Qt::Key_Escape).click("cmdOK").take_message(), "No record found !");
    EXPECT_EQ(op.text("txtParticular"), " sale 1");
}

TEST_F(Enquiry, SearchByAmountLeavesOneSideAtZero) {
    Operator& op = log_in().choose("2C");
    EXPECT_FALSE(op.is_enabled("txtDebit"));
    // Entering the credit empties the debit of 5 again, so the three boxes read "=", nothing and
    // ">". The Down key has changed the second operator.
    op.click("chkDrCrCondition").fill("txtDebit", "5\t\t").press(Qt::Key_Down).type("\t199.99\t");
    EXPECT_EQ(op.text("cboDrOperator") + op.text("txtDebit") + op.text("cboCrOperator"), "=>");
    op.fill("txtEndDate", "31122023").click("cmdOK");
    EXPECT_EQ(op.take_message(), app().catalogue.msg_end_date);
    // The end of February keeps out SV 11 of 1 March, whose 9,000.00 is also above 199.99. SV 10
    // passes with 200.00.
    op.fill("txtEndDate", "29022024").click("cmdOK");
    EXPECT_THAT(op.grid("grdVsearch"), ElementsAre("4000|Sales|01/02/2024|SV-10|Sale 10 [C]||200.00"));

    // One Tab after the debit box is the choice that joins the two sides; the Up key changes it to
    // OR, under which both amounts may be filled.
    op.press(Qt::Key_Escape)
        .fill("txtDebit", "\t")
        .press(Qt::Key_Up)
        .fill("txtDebit", "7")
        .click("txtCredit")
        .click("cmdOK");
    EXPECT_EQ(op.grid("grdVsearch").size(), 2) << "with OR, the debit of 7 stays";
}

TEST_P(Gallery, Enquiries) {
    // Works on the demonstration company's own accounts, as nothing is emptied here.
    Operator& op = log_in().choose("21").type("1210\n");
    // Expects the screen on top to print with F7 and to be back on top after one Escape.
    const auto with_printout = [&](const std::string& unit) {
        photograph(unit);
        op.press(Qt::Key_F7);
        photograph(unit + "_printed");
        op.press(Qt::Key_Escape);
    };
    with_printout("gl_lkac2");
    op.type("\n").press(Qt::Key_Down);
    photograph("gl_vmov2");
    op.press(Qt::Key_Escape).press(Qt::CTRL | Qt::Key_Return);
    with_printout("gl_vdoc");
    op.type("\n");
    with_printout("gl_vdocm");
    // Leaves the document movements, the documents and the list, so that the menu can be used
    // again.
    op.press(Qt::Key_Escape, 3).choose("2C").click("chkDrCrCondition");
    photograph("gl_srch");
    op.click("cmdOK");
    with_printout("gl_vsch2");
}

} // namespace tavo
