/*
 * Works the statement screens with typed keys and clicks through an Operator, and compares the
 * previewed text with balances that balance_of works out from the same books. A test logs in,
 * chooses a screen by its menu code and fills in dates; previewed() then runs the report and comes
 * back to the open screen, so a second run keeps what was set before. The year start is held in
 * app().company and outlives a screen, which is why some tests leave one screen and look at the
 * next.
 */
#include "driver/screen_test.h"
#include "support/print_server.h"

#include <QApplication>
#include <QComboBox>
#include <QPageSize>
#include <QRadioButton>
#include <QSpinBox>

namespace tavo {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// Presses OK, takes the screen as the destination, and closes the preview again.
std::string previewed(Operator& op) {
    // The text has to be read before Escape, as it comes from the open preview.
    const std::string text = op.click("cmdOK").type("\n").preview_text();
    op.press(Qt::Key_Escape);
    return text;
}

// The bar in front ties the amount to the start of its column: 100.00 alone would also be found in
// 2,100.00. The end is left open, so a caller adds what has to follow.
std::string shown(Money amount) {
    return '|' + grouped_text(amount).toStdString();
}

} // namespace

TEST_F(ScreenTest, BalanceSheetFollowsItsDateAndOptions) {
    Operator& op = log_in().choose("24");
    app().company.cosysblshtname = 2;
    op.type("30062024");
    // The proposed year start lies 364 days before the cut-off date. With a leap day between,
    // 30/06/2024 gives 02/07/2023.
    EXPECT_EQ(op.text("txtFYSD"), "02/07/2023");
    EXPECT_FALSE(op.is_enabled("cmdFYSD"));
    EXPECT_THAT(previewed(op),
                AllOf(HasSubstr("Statement of Financial Position"), HasSubstr("Showing the zero"),
                      HasSubstr(shown(balance_of(books(), "1110", {{}, {2024, 6, 30}}))),
                      Not(HasSubstr("Reclassify"))));

    op.click("lblClassify").click("chkGroup").click("chkShowZeroBalances");
    EXPECT_THAT(previewed(op),
                AllOf(HasSubstr("Reclassify"), Not(HasSubstr("\n1110|")), Not(HasSubstr("Showing"))));
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(ScreenTest, BalanceSheetHandsAnAcceptedYearStartToLaterScreensEvenWhenAborted) {
    Operator& op = log_in().choose("24");
    // The full date box passes the focus on to the option; the space ticks it, which opens the
    // year start box, and Tab goes there.
    op.type("30062024").type(" \t01012024");
    EXPECT_TRUE(op.take_message().startsWith("the [Finanial Year Start Date] should be less"));
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "02/07/2023");
    EXPECT_EQ(app().company.cosysfysd, Date(2024, 1, 1));

    op.type("01072023").click("cmdOK").click("cmdCancel").click("cmdClose");
    EXPECT_EQ(op.choose("22").text("txtFYSD"), "01/07/2023");
}

TEST_F(ScreenTest, NoScreenTakesAnEmptyYearStart) {
    Operator& op = log_in();
    const Date year_start = app().company.cosysfysd;
    // Each row holds the menu code, the date boxes to empty, the option that opens the year start
    // box, and how the refusal begins.
    const struct {
        const char* bar;
        std::vector<QString> dates;
        const char* option;
        const char* refusal;
    } screens[] = {
        {"24", {"txtCutDate"}, "chkFYSD", "the [Finanial Year Start Date]"},
        {"22", {"txtStartDate", "txtEndDate"}, "chkFYSAdate", "in Trial Balance, FYSA Date"},
        {"29", {"txtStartDate", "txtEndDate"}, "chkFYSAdate", "in Ledger, FYSA Date"},
    };
    for (const auto& [bar, dates, option, refusal] : screens) {
        for (const bool emptied_too : {false, true}) {
            op.choose(bar);
            const QString proposed = op.text("txtFYSD");
            for (const QString& box : dates)
                op.fill(box, "");
            op.click(option);
            if (emptied_too)
                op.fill("txtFYSD", "");
            // Without dates to judge it by, the year start is refused at every OK and never emptied.
            for (int run = 0; run < 2; ++run) {
                EXPECT_TRUE(op.click("cmdOK").take_message().startsWith(refusal)) << bar << emptied_too;
                EXPECT_EQ(op.text("txtFYSD"), emptied_too ? "" : proposed) << bar;
            }
            op.press(Qt::Key_Escape);
            EXPECT_EQ(app().company.cosysfysd, year_start) << bar;
        }
    }

    // Nor does the ledger hand on an emptied box once the option is unticked.
    op.choose("29").fill("txtStartDate", "").fill("txtEndDate", "").click("chkFYSAdate").fill("txtFYSD", "");
    op.click("chkFYSAdate").fill("txtStartDate", "01012024").fill("txtEndDate", "31122024").click("cmdOK");
    // OK went through, so one Escape is for the destination prompt and the other for the screen.
    EXPECT_EQ(op.press(Qt::Key_Escape).press(Qt::Key_Escape).screen(), "");
    EXPECT_EQ(app().company.cosysfysd, year_start);

    // With its date, the balance sheet refuses an emptied year start as one outside its window.
    op.choose("24").click("chkFYSD").fill("txtFYSD", "").click("cmdOK");
    EXPECT_TRUE(op.take_message().startsWith("the [Finanial Year Start Date]"));
    // With a date to go by, the refusal fills the box with the proposal again: 02/01/2024 is 364
    // days before 31/12/2024.
    EXPECT_EQ(op.text("txtFYSD"), "02/01/2024");
}

TEST_F(ScreenTest, BalanceSheetAtTwoDatesNeedsBoth) {
    Operator& op = log_in().choose("25");
    EXPECT_EQ(op.text("txtStartDate"), "31/12/2024");
    op.press(Qt::Key_Delete).click("cmdOK");
    EXPECT_EQ(op.take_message(), "Please enter the As At Date !");

    op.fill("txtStartDate", "31122023");
    // The two dates stand side by side in one row, the earlier first. The newline makes the second
    // amount the last column.
    EXPECT_THAT(previewed(op), HasSubstr(shown(balance_of(books(), "1110", {{}, {2023, 12, 31}})) +
                                         shown(balance_of(books(), "1110")) + '\n'));
}

TEST_F(ScreenTest, ProfitAndLossIsPreviewedAndExportedForTheTypedPeriod) {
    Operator& op = log_in().choose("26");
    op.type("01032024").type("31032024");
    EXPECT_THAT(previewed(op),
                HasSubstr("Rent" + shown(balance_of(books(), "7110", {{2024, 3, 1}, {2024, 3, 31}}))));

    const ScratchFolder folder;
    op.click("chkGroup").click("cmdOK").press(Qt::Key_Down).type("\n");
    op.press(Qt::Key_Home).click("cmdSaveAs").pick_file(folder / "PL.DBF").click("cmdOK");
    // dbfread reads the file without the program's own code, so a mistake shared by its reader and
    // writer would show. The final 1 counts the rows of PREMISES, which grouping brings down to
    // one.
    EXPECT_EQ(
        run_python(
            "import dbfread, sys\n"
            "rows = list(dbfread.DBF(sys.argv[1], lowernames=True))\n"
            "print(rows[0]['co_name'], rows[0]['rep_name'], sum(r['group1'] == 'PREMISES' for r in rows))",
            {to_qstring(folder / "PL.DBF")}),
        "Merivane Limited Profit and Loss Account 1\n");
}

TEST_F(ScreenTest, TwelveColumnsProposesYearsForALongRangeAndRefusesTooManyMonths) {
    Operator& op = log_in().choose("27");
    const coptgrp& type = op.control<coptgrp>("opgRepType");
    EXPECT_EQ(type.value(), 1);
    op.type("01012023\n");
    // From 01/01/2023 to 31/12/2024 are 24 months, more than twelve columns can take, so the type
    // changes to years by itself.
    EXPECT_EQ(type.value(), 2);
    EXPECT_THAT(previewed(op), HasSubstr("31/12/2023|31/12/2024|Total Amount"));

    op.click(type.option(1), {5, type.option(1).height() / 2}).click("cmdOK");
    EXPECT_EQ(op.take_message(), "只能輸入最大的日期為: 31/12/2023");
    EXPECT_EQ(op.focused(), "txtEndDate");
}

TEST_F(ScreenTest, FromThePreviewAPrinterGetsTheChosenPagesOnTheLayoutsPaperOrThatOfThePageSetUp) {
    PrintServer server;
    server.add_printer("Office");
    // The list of printers has to be read after Office is added, or the print dialog would not
    // offer it.
    printers = system_printers();
    language = Language::traditional;
    Operator& op = log_in().choose("27").click("cmdOK").type("\n");
    EXPECT_EQ(op.press(Qt::CTRL | Qt::Key_P).screen(), "QPrintDialog");
    op.run([] {
        QWidget& prompt = *QApplication::activeModalWidget();
        prompt.findChild<QRadioButton*>("printRange")->setChecked(true);
        // The same number in both boxes prints a single page, so the footer below reads 2 / 2 in a
        // document of one page.
        for (const char* end : {"from", "to"})
            prompt.findChild<QSpinBox*>(end)->setValue(2);
    });
    EXPECT_EQ(op.type("\n").screen(), "Preview");
    const auto info = [&](int job) { return run_program("pdfinfo", {to_qstring(server.document(job))}); };
    // pdfinfo gives points: 842 x 595 is A4 lying on its side.
    EXPECT_THAT(info(1).toStdString(), AllOf(HasSubstr("842 x 595"), ContainsRegex("Pages: +1\n")));
    EXPECT_THAT(run_program("pdftotext", {to_qstring(server.document(1)), "-"}).toStdString(),
                AllOf(HasSubstr("損益表"), HasSubstr("頁碼: 2 / 2")));

    op.press(Qt::Key_Escape, 2).choose("38");
    ASSERT_EQ(op.screen(), "QPageSetupDialog");
    op.run([] {
        auto& paper = *QApplication::activeModalWidget()->findChild<QComboBox*>("pageSizeCombo");
        for (int item = 0; item < paper.count(); ++item)
            if (paper.itemData(item).value<QPageSize>().id() == QPageSize::Letter)
                paper.setCurrentIndex(item);
    });
    op.type("\n").choose("22").click("cmdOK").type("\n").press(Qt::CTRL | Qt::Key_P).type("\n");
    // Letter upright is 612 x 792 points, so this report took the paper of the page set-up.
    EXPECT_THAT(info(2).toStdString(), HasSubstr("612 x 792"));
}

TEST_F(ScreenTest, ChangesInEquityKeepsItsDatesInStepWithTheSpinners) {
    Operator& op = log_in().choose("28");
    const auto dates = [&] { return op.text("txtStartDate") + '-' + op.text("txtEndDate"); };
    EXPECT_EQ(dates(), "01/01/2024-31/12/2024");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "GL_EQU_STAT");

    // Enter skips the year, 2 goes into the month, and forty presses of Up on the day stop at 29,
    // the last of February 2024.
    op.type("\n2\n").press(Qt::Key_Up, 40);
    // The end is the day before the same day in the end year. In 2025 the 29th becomes 28/02, and
    // one day less is 27/02/2025.
    EXPECT_EQ(dates(), "29/02/2024-27/02/2025");
    EXPECT_EQ(op.control("spnYEdd").property("value"), 29);
    op.type("\n2024").click("cmdOK");
    EXPECT_EQ(op.take_message(), "Start date not large than End date!");

    op.click("spnStartYyyy").press(Qt::Key_Up);
    EXPECT_EQ(dates(), "28/02/2025-28/02/2024")
        << "the raised lower bound leaves the to-year for OK to refuse";
    EXPECT_EQ(op.click("cmdOK").take_message(), "Start date not large than End date!");

    // With the start back at 2023, the lowest end year is 2024. Two up and three down from 2024
    // would reach 2023 without that bound.
    op.click("spnStartYyyy")
        .press(Qt::Key_Down, 2)
        .click("spnEndYyyy")
        .press(Qt::Key_Up, 2)
        .press(Qt::Key_Down, 3);
    EXPECT_EQ(op.control("spnEndYyyy").property("value"), 2024) << "its arrows stop at the from-year + 1";
    op.press(Qt::Key_Up).fill("spnEndYyyy", "2020").type("\t");
    EXPECT_EQ(op.control("spnEndYyyy").property("value"), 2025) << "nor can it be typed below";
    op.click("chkDetail");
    EXPECT_EQ(dates(), "28/02/2023-27/02/2025");
    EXPECT_THAT(previewed(op), HasSubstr("10/03/2024|3010|Further shares issued|100,000.00"));
}

TEST_P(Gallery, EmptyYearStartRefusals) {
    Operator& op = log_in();
    for (const auto& [bar, option, unit] : {std::tuple{"24", "chkFYSD", "gl_blsht_year_start"},
                                            {"22", "chkFYSAdate", "gl_ptb1_year_start"},
                                            {"29", "chkFYSAdate", "gl_ledgr_year_start"}}) {
        op.choose(bar).click(option).fill("txtFYSD", "").click("cmdOK");
        // The refusal has to be in the picture, so take_message, which puts it away, comes after.
        photograph(unit);
        EXPECT_EQ(english_in(op.take_message(), language), "") << bar;
        op.press(Qt::Key_Escape);
    }
}

TEST_P(Gallery, Statements) {
    Operator& op = log_in();
    for (const auto& [bar, unit] : {std::pair{"24", "gl_blsht"},
                                    {"25", "gl_blsht2"},
                                    {"26", "gl_pflos"},
                                    {"27", "gl_pflos_12col"},
                                    {"28", "gl_equ_stat"}}) {
        op.choose(bar);
        photograph(unit);
        op.click("cmdClose");
    }
}

} // namespace tavo
