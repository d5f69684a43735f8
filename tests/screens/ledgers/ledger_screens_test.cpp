/*
 * Runs the ledger, monthly statement, journal listing and control document report from their
 * option screens to the preview, or to the message that stops them. Each test of the fixture opens
 * its screen on the small book, sets options with keys or clicks, and compares the preview text or
 * the message. A range that is refused leaves its screen open, so one test can go through several
 * cases, and the boxes then keep what the earlier steps put there. The last test photographs the
 * screens instead.
 */
#include "dorvanix/controls/choices.h"
#include "driver/screen_test.h"
#include "ledgers/small_book.h"

#include <QAbstractItemView>

namespace tavo {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The demonstration company with the small book in place of its own.
struct LedgerScreens : ScreenTest {
    // Replaces the books before logging in, so a test calls it once, at its start, and keeps the
    // operator that it returns.
    Operator& open(const QString& bar) {
        empty_the_demo();
        Books demo{installation.demo()};
        fill_small_book(demo);
        return log_in().choose(bar);
    }

    /// OK, to the screen; the preview is closed again.
    static std::string previewed(Operator& op) {
        const std::string text = op.click("cmdOK").type("\n").preview_text();
        op.press(Qt::Key_Escape);
        return text;
    }
};

TEST_F(LedgerScreens, LedgerIsPreviewedByKeyboardAlone) {
    // An account box is left with Enter, while a date box moves on by itself after eight digits.
    // The last sixteen digits are therefore 01/02/2024 and 29/02/2024.
    Operator& op = open("29").type("1200\n4000\n0102202429022024");
    op.press(Qt::Key_Down).type("\n \n\n\n \n\n\n");
    ASSERT_EQ(op.screen(), "frmOutPut");
    const std::string text = op.type("\n").preview_text();
    EXPECT_THAT(text, HasSubstr("Sorting by Control Doc No."));
    EXPECT_THAT(text, HasSubstr("4000  Sales\nB/F =>|60.00|Cr\n"));
    EXPECT_THAT(text, HasSubstr("3000  Capital"));
    // 1900 lies between 1200 and 4000 but has nothing to show, so the range alone does not bring
    // an account into the report.
    EXPECT_THAT(text, Not(HasSubstr("Suspense")));
    EXPECT_EQ(op.press(Qt::Key_Escape, 2).screen(), "");
}

TEST_F(LedgerScreens, AYearStartThatCannotFitDoesNotHoldTheOperatorInItsBox) {
    Operator& op = open("29");
    // The period now begins in 2023 and is too long for any year start. Without its tick the box
    // no longer counts, and OK goes on to the output.
    op.fill("txtStartDate", "01012023").click("chkFYSAdate").fill("txtFYSD", "01012023");
    EXPECT_TRUE(op.take_message().startsWith("in Ledger, FYSA Date"));
    EXPECT_EQ(op.click("chkFYSAdate").click("cmdOK").screen(), "frmOutPut");
}

TEST_F(LedgerScreens, LedgerChecksItsRangesAndRemembersTheYearStart) {
    Operator& op = open("29");
    op.fill("txtStartDate", "01012025").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The End date can not less than Start date !");
    EXPECT_EQ(op.focused(), "txtStartDate");

    // The year start would be one day after the start date. Refused in the box itself, it goes
    // back to the former value.
    op.type("01032024").click("chkFYSAdate").fill("txtFYSD", "02032024");
    EXPECT_TRUE(op.take_message().startsWith("in Ledger, FYSA Date"));
    EXPECT_EQ(op.text("txtFYSD"), "01/01/2024");

    // At OK the box keeps its value.
    op.fill("txtFYSD", "15022024").fill("txtStartDate", "01022024").click("cmdOK");
    EXPECT_TRUE(op.take_message().startsWith("in Ledger, FYSA Date"));
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "15/02/2024");

    op.fill("txtFYSD", "15012024").click("chkFYSAdate");
    op.fill("txtEndAcc", "1200").fill("txtStartAcc", "4000").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The End account no. can not less than Start account no. !");
    // The new year start was accepted in its box, but the account range stopped OK, so the company
    // keeps the old one.
    EXPECT_EQ(app().company.cosysfysd, Date(2024, 1, 1));

    // An empty start account sets no lower limit, so OK passes. The year start is saved at that
    // moment, even though the output dialog is then left with Escape.
    op.fill("txtStartAcc", "").click("cmdOK").press(Qt::Key_Escape);
    EXPECT_EQ(app().company.cosysfysd, Date(2024, 1, 15));
}

TEST_F(LedgerScreens, LedgerIsPutOutEvenWhenItsOptionsDropEveryAccount) {
    Operator& op = open("29").type("5000\n5000\n");
    // The range holds only Rent, which has no movement. The report still comes up without it,
    // where other reports would say that no record was found.
    EXPECT_THAT(previewed(op), Not(HasSubstr("Rent")));
    EXPECT_THAT(previewed(op.click("chkNoMovementNoBalance")), HasSubstr("5000  Rent"));
}

TEST_F(LedgerScreens, MonthlyStatementFollowsItsOptions) {
    Operator& op = open("2B").type("1900\n\t");
    EXPECT_THAT(previewed(op),
                testing::AllOf(HasSubstr("Suspense"), HasSubstr("Rent"), HasSubstr("Grand Total")));
    // Suspense has lines that add up to zero and Rent has none, so this option tells the two
    // apart.
    EXPECT_THAT(previewed(op.click("chkNoMovement")),
                testing::AllOf(HasSubstr("Suspense"), Not(HasSubstr("Rent"))));
    // With a new page for each account the text ends at Capital, although Sales comes after it in
    // the range.
    EXPECT_THAT(previewed(op.click("chkZeroBalance").click("chkNewPage")),
                testing::EndsWith("3000  Capital\nB/F =>|1,000.00|Cr\n"));

    // The end is filled first, while the start still lies below it; the reversed range comes about
    // with the second box and is caught at OK.
    op.fill("txtEndAcc", "3000").fill("txtStartAcc", "4000").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The end account can not less than start account !");
}

TEST_F(LedgerScreens, JournalListingNeedsACodeAndALineBeforeItAsksForTheOutput) {
    Operator& op = open("2A");
    EXPECT_EQ(op.click("cmdOK").take_message(), "Please enter the Journal Code !");
    EXPECT_EQ(op.focused(), "cboJCode");
    // Down picks the first journal code, which has nothing from 1 March on. The message comes in
    // place of the output dialog.
    EXPECT_EQ(op.press(Qt::Key_Down).fill("txtStartDate", "01032024").click("cmdOK").take_message(),
              "No record found !");

    EXPECT_FALSE(op.click("chkCheckAll").is_enabled("cboJCode"));
    EXPECT_THAT(previewed(op), HasSubstr("01/03/2024|SV-11|1200|Debtor|Sale 11|C|9,000.00|0|SU\n"));
}

// The numbers of the SV journal are 1, 2, 9, 10 and 11. They have to be compared as numbers: as
// text, 10 and 11 would come before 2.
TEST_F(LedgerScreens, JournalNumberListsFollowTheCodeAndTheStart) {
    Operator& op = open("2A");
    EXPECT_FALSE(op.is_enabled("cboStartTran"));
    op.type("\n").press(Qt::Key_Down, 3).type("\n").press(Qt::Key_Down).type("\n");
    EXPECT_FALSE(op.is_enabled("txtStartDate"));
    // The second number is 2. The list of end numbers begins at the start number, so its second
    // item is 9.
    op.press(Qt::Key_Down, 2).type("\n").press(Qt::Key_Down, 2);
    const std::string text = previewed(op);
    EXPECT_THAT(text, HasSubstr("Tran No.: 2 ~ 9"));
    // The missing "SV-1" also rules out SV-10 and SV-11.
    EXPECT_THAT(text, testing::AllOf(HasSubstr("SV-2|"), HasSubstr("SV-9|"), Not(HasSubstr("SV-1"))));

    // Two steps from 2 lead to 10, which leaves 10 and 11 as end numbers. The former end of 9 is
    // dropped and has to be chosen again.
    op.run([&] { op.control("cboStartTran").setFocus(); }).press(Qt::Key_Down, 2);
    EXPECT_EQ(op.control<ccombobox>("cboEndTran").count(), 2);
    EXPECT_EQ(op.click("cmdOK").take_message(), "Please amend the Tran No. period");

    // Another code has other numbers, so both boxes are emptied, and empty boxes mean the whole
    // journal.
    op.run([&] { op.control("cboJCode").setFocus(); }).press(Qt::Key_Up);
    EXPECT_EQ(op.text("cboStartTran") + op.text("cboEndTran"), "");
    EXPECT_THAT(previewed(op), testing::AllOf(HasSubstr("Tran No.:  Check all"), HasSubstr("RV-1|")));
}

TEST_F(LedgerScreens, DocumentBoxesCorrectThemselves) {
    Operator& op = open("23").type("\n");
    ASSERT_EQ(op.focused(), "txtStartDoc");
    // No document is called B, so the box empties itself.
    EXPECT_EQ(op.type("B\t").text("txtStartDoc"), "");
    // Enter in the empty box opens the list of documents; one step down is C.
    op.fill("txtStartDoc", "\n").press(Qt::Key_Down).type("\n");
    EXPECT_EQ(op.text("txtStartDoc"), "C");
    EXPECT_EQ(op.fill("txtEndDoc", "A\t").text("txtEndDoc"), "C");

    // The end box corrects an entry below the start. It is therefore filled while the start is
    // empty, which leaves the reversed range for OK to find.
    op.fill("txtStartDoc", "").fill("txtEndDoc", "A").fill("txtStartDoc", "C").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The End document no. can not less than Start document no. !");
}

TEST_F(LedgerScreens, DocumentReportIgnoresTheAccountBoxesUntilTheyAreChosen) {
    Operator& op = open("23");
    EXPECT_FALSE(op.is_enabled("txtStartAcc"));
    op.press(Qt::Key_Down).type("\n1200\n1200\n\t\t\n\n").press(Qt::Key_Down);
    EXPECT_THAT(previewed(op), testing::AllOf(HasSubstr("RV-1|Paid"), Not(HasSubstr("4000"))));

    // The account boxes still hold 1200 to 1200, yet this choice brings Sales and leaves out the
    // debtor.
    op.run([&] { op.control<coptgrp>("opgAccountType").option(1).click(); });
    EXPECT_THAT(previewed(op), testing::AllOf(HasSubstr("4000  Sales"), Not(HasSubstr("Debtor"))));
    // This report looks for records after the output has been chosen, so an Enter comes before the
    // message, unlike in the journal listing.
    EXPECT_EQ(op.fill("txtEndDate", "01012020").click("cmdOK").type("\n").take_message(),
              "No record found !");
}

} // namespace

TEST_P(Gallery, Ledgers) {
    Operator& op = log_in();
    for (const auto& [bar, unit] : {std::pair{"29", "gl_ledgr"}, {"2B", "gl_month"}, {"23", "gl_doc"}}) {
        op.choose(bar);
        photograph(unit);
        op.press(Qt::Key_Escape);
    }
    op.choose("2A").type("\n").press(Qt::Key_Down);
    photograph("gl_jourl");
    op.press(Qt::Key_F4);
    // The opened list is a window of its own, so it is photographed by itself.
    photograph("gl_jourl_codes", *op.control<ccombobox>("cboJCode").view());
}

} // namespace tavo
