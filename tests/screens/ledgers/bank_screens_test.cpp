/*
 * Exercises the screen that marks bank lines as presented, and the bank, customer and supplier
 * reports, through the keys and clicks of an operator. The Marking fixture replaces the demo's
 * data with four lines of account 1010, and its tests compare the open grid with marks(), which
 * reads the tables, to tell a tick on the screen from a saved one. The report tests without that
 * fixture use the demo's own accounts.
 */
#include "dorvanix/controls/grids.h"
#include "driver/screen_test.h"
#include "ledgers/screens/enquiry_screens.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr Period year_2024{{2024, 1, 1}, {2024, 12, 31}};
// The plus of the number pad, told from a typed + by its modifier: in the grid it moves the
// present date a day on, in the search box it enters a plus sign.
constexpr QKeyCombination pad_plus{Qt::KeypadModifier, Qt::Key_Plus};

/// Four lines of a bank account; today is 15 June.
class Marking : public ScreenTest {
protected:
    // The lines are 100, -30, -200 and 5, which add up to the -125 that open() passes as the
    // balance. Only the first is marked from the start, as presented on 2 June.
    Marking() {
        empty_the_demo();
        Books demo{installation.demo()};
        add_accounts(demo, {{"1010", "Bank", "CA", false, "", "", "BANK"}, {"4000", "Sales", "SALES"}});
        // Balances each bank line with the opposite amount on 4000, so that every voucher sums to
        // zero.
        const auto voucher = [](int number, int day, const TestLine& bank) {
            return TestVoucher{{"JV", number}, {2024, 6, day}, {bank, {"4000", -bank.amount}}};
        };
        add_vouchers(demo, {voucher(1, 1, {"1010", 100_money, "Takings", "", {2024, 6, 2}, "1"}),
                            voucher(2, 5, {"1010", -30_money, "Rent - A+B"}),
                            voucher(3, 10, {"1010", -200_money, "Rent - A+B", "Q7"}),
                            voucher(4, 20, {"1010", 5_money, "Interest"})});
    }

    Operator& open(Period period = year_2024) {
        // The period is captured by value, because the screen stays open after open() has returned
        // and its parameter is gone.
        return log_in().run([=, this] { gl_bank_present(app(), {"1010", "Bank"}, -125_money, period); });
    }

    std::optional<std::size_t> current() { return operator_->control<grdviewer>("grdViewMov").current_row(); }

    // Gives "ana_code|due_date" for each line of 1010. The five characters cut off are "1010|";
    // the lines of 4000 are skipped.
    std::vector<std::string> marks() {
        std::vector<std::string> found;
        for (const std::string& line : rows_of(books().gl(), {"acc_no", "ana_code", "due_date"}))
            if (line.starts_with("1010|"))
                found.push_back(line.substr(5));
        return found;
    }
};

TEST_F(Marking, TicksByKeyboardAndSaves) {
    Operator& op = log_in().choose("21").press(Qt::ALT | Qt::Key_B);
    EXPECT_EQ(op.grid("grdViewMov").at(2), "JV|3|10/06/2024|Rent - A+B [Q7]||F||200.00|-130.00");
    // A blank toggles the line and moves down. The first one unticks JV 1, minus takes the date
    // from 15 to 14 June for JV 2, and the typed 18 June plus one day dates the last two ticks the
    // 19th.
    op.type(" ")
        .press(Qt::Key_Minus)
        .type(" ")
        .press(Qt::CTRL | Qt::Key_D)
        .type("18062024")
        .press(pad_plus)
        .type("  ");
    // The 19th is before JV 4's own date, the 20th, so the blank brings this note and leaves the
    // line unticked: the presented balance is -30 - 200 = -230, without the 5.
    EXPECT_EQ(op.take_message(), "Note: {Present Date} is less than {Transaction Date}");
    EXPECT_EQ(op.form().windowTitle(),
              "A/C No.: 1010 [Bank] Credit Balance: ( 125.00 )  Presented Balance: ( 230.00 )*");
    EXPECT_EQ(op.grid("grdViewMov").at(3), "JV|4|20/06/2024|Interest||F|5.00||-125.00");

    // The button gives the note too, but marks JV 4, as the saved rows show. Before the save the
    // tables still hold the old marks.
    EXPECT_TRUE(op.click("cmdPresented").take_message().startsWith("Note"));
    EXPECT_THAT(marks(), ElementsAre("1|20240602", "|", "|", "|"));
    EXPECT_EQ(op.click("cmdSave").take_message(), "Save Complete!");
    EXPECT_EQ(op.screen(), "frmGlLkAcc");
    // An unticked line is saved as 0 with no date, unlike the blank of a line that was never
    // marked.
    EXPECT_THAT(marks(), ElementsAre("0|", "1|20240614", "1|20240619", "1|20240619"));
}

TEST_F(Marking, FindsWhatIsTypedWithItsBlanksAndSigns) {
    // Blank, minus and pad plus act as commands in the grid but must arrive as text here. The
    // unchanged present date shows that none of them reached the grid.
    Operator& op = open().press(Qt::CTRL | Qt::Key_F).type("t - A").press(pad_plus).type("\n");
    EXPECT_EQ(op.text("txtSearchString"), "t - A+");
    EXPECT_EQ(op.text("txtPresentDate"), "15/06/2024");
    EXPECT_EQ(op.focused(), "grdViewMov");
    EXPECT_EQ(current(), 1);
    op.press(Qt::CTRL | Qt::Key_N).press(Qt::Key_End).press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(op.press(Qt::CTRL | Qt::Key_F).type("rent\n").take_message(),
              "Not found the corresponding record!");
    EXPECT_EQ(op.click("cmdCancel").screen(), "");
}

TEST_F(Marking, FiltersReplaceEachOther) {
    // The blank ticks JV 2, which drops out of the filter and leaves two lines. current() still
    // says 2, the place of JV 3 among all four lines and not among those shown.
    Operator& op = open().click("cmdFilterUnPresented").type(" ");
    EXPECT_EQ(op.grid("grdViewMov").size(), 2);
    EXPECT_EQ(current(), 2);

    op.click("cmdFilterPeriod").type("05062024").type("04062024\n");
    EXPECT_EQ(op.take_message(), "Wrong date period, please amend it!");
    op.type("\n05062024\n");
    // JV 2 is ticked and yet shown, so the period has replaced the earlier filter. Its balance,
    // 100 - 30 = 70, still counts the line outside the period.
    EXPECT_THAT(op.grid("grdViewMov"), ElementsAre("JV|2|05/06/2024|Rent - A+B|15/06/2024|T||30.00|70.00"));
    // No line falls in these two days, so neither the blank nor the button has a line to mark.
    op.click("cmdFilterPeriod").type("01012024").type("02012024\n").type(" ").click("cmdUnPresented");
    EXPECT_EQ(current(), std::nullopt);
    EXPECT_EQ(op.click("cmdFilterUnPresented").grid("grdViewMov").size(), 4);
    EXPECT_EQ(op.text("cmdFilterUnPresented"), "Show unPresented");

    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
    EXPECT_EQ(marks().at(1), "|");
}

TEST_F(Marking, CancelOffersASaveThatNamesLinesChangedMeanwhile) {
    Operator& op = open();
    auto& grid = op.control<grdviewer>("grdViewMov");
    // Column 5 holds the T or F. The click there and the blank after it mark JV 2 and JV 3 between
    // them.
    op.click(*grid.viewport(), grid.visualRect(grid.model()->index(1, 5)).center()).type(" ");
    // A second connection deletes JV 3's bank line and commits while the screen still shows it.
    Books other{installation.demo()};
    Transaction write{other};
    write.remove(other.gl().find("cno", VoucherKey{"JV", 3}.values()).value());
    write.commit();

    EXPECT_EQ(op.click("cmdCancel").take_message(), "Data has been changed! Do you want to save it now ?");
    EXPECT_THAT(op.take_message().toStdString(), testing::MatchesRegex("1 line.s. not saved.*\nJV-3\n.*"));
    // The line that is gone does not hold up the others: JV 2 is saved with today's date.
    EXPECT_THAT(marks(), ElementsAre("1|20240602", "1|20240615", "|"));
}

TEST_F(Marking, ATickLeavesALongListWhereItIs) {
    Books demo{installation.demo()};
    std::vector<TestVoucher> vouchers;
    for (int number = 1; number <= 200; ++number)
        vouchers.push_back({{"PV", number}, {2024, 6, 1}, {{"1010", -1_money}, {"4000", 1_money}}});
    add_vouchers(demo, vouchers);

    // There are 204 lines, so End goes to row 203, 60 up is 143 and 5 down is 148. The two blanks
    // then move on to 150, and the row at the top of the view must stay the same.
    Operator& op = open().press(Qt::Key_End).press(Qt::Key_Up, 60).press(Qt::Key_Down, 5);
    const auto& grid = op.control<grdviewer>("grdViewMov");
    const int top_row = grid.rowAt(0);
    op.type("  ");
    EXPECT_EQ(current(), 150);
    EXPECT_EQ(grid.rowAt(0), top_row);
}

TEST_F(Marking, DoesNotOpenWithoutLines) {
    Operator& op = open({{2024, 7, 1}, year_2024.end});
    EXPECT_EQ(op.take_message(), "No record found !");
    EXPECT_EQ(op.screen(), "");
}

TEST_F(Marking, ReconciliationShowsTheMarks) {
    // Both ends of the range are 1010, and the remaining Enters accept the other boxes as they
    // stand.
    Operator& op = log_in().choose("2F").type("1010\n1010\n\n\n\n\n");
    ASSERT_EQ(op.screen(), "frmOutPut");
    const std::string page = op.type("\n").preview_text();
    EXPECT_THAT(page, HasSubstr("|Takings|100.00|100.00|Yes|02/06/2024|100.00|100.00\n"));
    EXPECT_THAT(page, HasSubstr("\nReconciled balance|(125.00)\n"));

    // Each refusal leaves the report's screen open, so the next box can be filled without choosing
    // the report again.
    op.press(Qt::Key_Escape).fill("txtStartDate", "01072024").click("cmdOK").type("\n");
    EXPECT_EQ(op.take_message(), "No record found !");
    op.fill("txtStartAcc", "4000").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The end account can not less than start account !");
    EXPECT_EQ(op.screen(), "GL_BANK_PRO");
}

TEST_F(ScreenTest, CustomerStatementOfOneAccount) {
    Operator& op = log_in().choose("2D");
    EXPECT_FALSE(op.is_enabled("txtStartAcc") || op.is_enabled("chkPrintDocNo"));
    // The account boxes start disabled, so the first keys have to enable them before 1220 can be
    // typed as start and end.
    op.type("\n \n1220\n1220\n\n\n \n\n\n\n");
    const std::string page = op.preview_text();
    EXPECT_THAT(page, HasSubstr("\nBrindlewick Interiors\n"));
    // The expected amount is worked out from the books, so it follows the demo's data.
    EXPECT_THAT(page, HasSubstr("Amount due as at 31/12/2024|" +
                                grouped_text(balance_of(books(), "1220")).toStdString()));
    EXPECT_THAT(page, Not(HasSubstr("Paid after")));
}

TEST_F(ScreenTest, SupplierAnalysisGoesOnAfterItsWarnings) {
    Operator& op = log_in().choose("2E").press(Qt::Key_Down, 2);
    EXPECT_FALSE(op.is_enabled("chkDocNo"));
    EXPECT_THAT(op.click("cmdOK").type("\n").preview_text(),
                HasSubstr("Accounts Payable Summary Analysis Report"));

    op.press(Qt::Key_Escape)
        .click("chkAllBuyer")
        .fill("txtStartAcc", "2120")
        .fill("txtStartDate", "01012025")
        .click("cmdOK");
    // Unlike the bank reconciliation, this report only warns about a range that ends before it
    // starts: both messages come in turn, and the report is still made, with a total of 0.00.
    EXPECT_EQ(op.take_message(), "Please select the supplier after the starting supplier !");
    EXPECT_EQ(op.take_message(), "Please select the date after the starting date !");
    EXPECT_THAT(op.type("\n").preview_text(), HasSubstr("\nGrand Total|0.00|"));
}

} // namespace

TEST_P(Gallery, BankAndPartnerScreens) {
    Operator& op = log_in();
    for (const auto& [bar, unit] :
         {std::pair{"2D", "gl_ar_stat"}, {"2E", "gl_ap_stat"}, {"2F", "gl_bank_rec"}}) {
        op.choose(bar);
        photograph(unit);
        op.press(Qt::Key_Escape);
    }
    op.run([this] { gl_bank_present(app(), {"1110", "Bank"}, balance_of(books(), "1110"), year_2024); });
    photograph("gl_bank_present");
    // Opens the period dialog over the marking screen, which therefore has to be open already.
    op.click("cmdFilterPeriod");
    photograph("gl_date_period");
}

} // namespace tavo
