/*
 * Takes the trial balance from its option screen through the output dialog to the preview, the
 * printer and the export formats. Larger tests first add many small accounts, which gives the
 * preview several pages or makes the sheet too long for a format. Output files are read back with
 * outside programs, so the checks do not rely on the code that wrote them. The other tests cover
 * periods that are refused and a chart without accounts.
 */
#include "dorvanix/dialogs/preview.h"
#include "driver/screen_test.h"

#include <QScrollArea>

namespace tavo {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

namespace {

/// Accounts A100, A101 and so on, each with a debit of 1.00 against the bank.
void add_shelves(Books& books, int count) {
    std::vector<Account> accounts;
    TestVoucher voucher{.key = {"JV", 900}, .date = {2024, 3, 1}};
    for (int number = 100; number < 100 + count; ++number) {
        accounts.push_back({.acc_no = "A" + std::to_string(number), .acc_name = "Shelf", .acc_type = "CA"});
        voucher.lines.push_back({accounts.back().acc_no, 1_money});
    }
    voucher.lines.push_back({"1110", -Money::from_cents(count * 100)});
    // The accounts are added before the voucher whose lines refer to them.
    add_accounts(books, accounts);
    add_vouchers(books, {voucher});
}

/// From the menu, with the proposed period, into `file` in the format of that item of the list.
void export_trial_balance(Operator& op, int item, const QString& format, const Path& file) {
    op.choose("22").click("cmdOK").press(Qt::Key_Down).type("\n");
    op.press(Qt::Key_Home).press(Qt::Key_Down, item - 1);
    EXPECT_EQ(op.text("cboFileFormat"), format);
    op.click("cmdSaveAs").pick_file(file).click("cmdOK");
}

} // namespace

TEST_F(ScreenTest, TrialBalanceIsPreviewedForTheTypedPeriod) {
    Operator& op = log_in().choose("22");
    // The second date is typed in short form, with slashes and a year of two digits, and has to be
    // read as 29/02/2024.
    op.type("01022024").type("29/2/24\n\n\n\n");
    ASSERT_EQ(op.screen(), "frmOutPut");
    // The period has no start, so this is the balance from everything up to the end of February,
    // worked out apart from the report.
    const Money bank = balance_of(books(), "1110", {{}, {2024, 2, 29}});
    EXPECT_THAT(op.type("\n").preview_text(), HasSubstr(grouped_text(bank).toStdString()));
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "frmGlPtb1");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(ScreenTest, TrialBalancePreviewIsPagedZoomedAndPrintedByKeyboard) {
    Operator& op = log_in();
    add_shelves(books(), 150);
    op.choose("22").click("cmdOK").type("\n");
    // The cast throws if another screen than the preview is on top, which fails the test at once.
    const int pages = dynamic_cast<Preview&>(op.form()).pages.count();
    // Page 3 must not be the last page, or the steps below could not tell an ordinary move from a
    // stop at the end.
    ASSERT_GE(pages, 4);
    const auto page = [&](QKeyCombination key, int times = 1) {
        return op.press(key, times).text("lblPage").toStdString();
    };
    const std::string of = " of " + std::to_string(pages);
    const std::string last = "Page " + std::to_string(pages) + of;
    EXPECT_EQ(op.text("lblPage").toStdString(), "Page 1" + of);
    EXPECT_EQ(page(Qt::Key_PageDown, 2), "Page 3" + of);
    EXPECT_EQ(page(Qt::Key_PageUp), "Page 2" + of);
    EXPECT_EQ(page(Qt::Key_End), last);
    // Going past the last page or before the first stays where it is, and a page number that is
    // too high leads to the last page.
    EXPECT_EQ(page(Qt::Key_PageDown), last);
    EXPECT_EQ(page(Qt::Key_Home), "Page 1" + of);
    EXPECT_EQ(page(Qt::Key_PageUp), "Page 1" + of);
    EXPECT_EQ(op.press(Qt::CTRL | Qt::Key_G).screen(), "InputValue");
    EXPECT_EQ(op.type("3\n").text("lblPage").toStdString(), "Page 3" + of);
    EXPECT_EQ(op.press(Qt::CTRL | Qt::Key_G).type("99\n").text("lblPage").toStdString(), last);

    const auto sheet_width = [&](QKeyCombination key) {
        // The widget inside the scroll area is the sheet, so its width shows the zoom while the
        // window keeps its size.
        return op.press(key).form().findChild<QScrollArea*>()->widget()->width();
    };
    const int width = op.form().findChild<QScrollArea*>()->widget()->width();
    EXPECT_GT(sheet_width(Qt::Key_Plus), width);
    // One step out has to undo one step in exactly, without a rounding difference.
    EXPECT_EQ(sheet_width(Qt::Key_Minus), width);
    EXPECT_LT(sheet_width(Qt::Key_Minus), width);

    // The only printer saves a PDF file: all pages go there, whichever one is shown.
    const ScratchFolder folder;
    op.press(Qt::CTRL | Qt::Key_P).pick_file(folder / "TB.PDF");
    EXPECT_EQ(op.screen(), "Preview");
    const Path file = folder / "TB.PDF";
    // 595 x 842 points is A4. The page count must equal that of the preview.
    EXPECT_THAT(run_program("pdfinfo", {to_qstring(file)}).toStdString(),
                AllOf(HasSubstr("595 x 842"), ContainsRegex("Pages: +" + std::to_string(pages) + "\n")));
    // A249 is the last of the 150 added accounts, so the end of the list has been printed too.
    EXPECT_THAT(run_program("pdftotext", {to_qstring(file), "-"}).toStdString(),
                AllOf(HasSubstr("A249"), HasSubstr("Trial Balance")));
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "frmGlPtb1");
}

TEST_F(ScreenTest, AnExportThatItsFormatCannotHoldIsRefusedAndWritesNothing) {
    Operator& op = log_in();
    // 2,000 accounts alone would fit into 2,047 rows; those of the demonstration company and the
    // other rows of the report take the sheet over the limit.
    add_shelves(books(), 2000);
    const ScratchFolder folder;
    const Path file = folder / "TB.WKS";

    export_trial_balance(op, 9, "Lotus 1-2-3 1-A (WKS)", file);
    EXPECT_EQ(
        op.take_message(),
        "This file format holds at most 2,047 rows. Nothing was written. Please choose another format.");
    // No partly filled file may remain, and the screen stays open for another choice.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(op.notice(), "");
    EXPECT_EQ(op.screen(), "frmGlPtb1");
}

TEST_F(ScreenTest, AMultiplanExportIsASheetThatASpreadsheetReads) {
    Operator& op = log_in();
    const ScratchFolder folder;
    const Path file = folder / "TB.MOD";

    export_trial_balance(op, 12, "Multiplan 4.01 (MOD)", file);
    EXPECT_EQ(op.screen(), "frmGlPtb1");
    // Converts the sheet to CSV on standard output. The expected line begins with two empty cells,
    // and the name is in quotes because of its blanks.
    const QString sheet =
        run_program("ssconvert", {"-T", "Gnumeric_stf:stf_csv", to_qstring(file), "fd://1"});
    EXPECT_THAT(sheet.toStdString(), HasSubstr("\n,,1110,\"Bank - current account\",CA,"));
}

TEST_F(ScreenTest, TrialBalanceRefusesReversedDatesAndAYearStartOutsideItsWindow) {
    Operator& op = log_in().choose("22");
    op.fill("txtStartDate", "01012025").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The End date can not less than Start date !");
    EXPECT_EQ(op.focused(), "txtStartDate");

    // The focus is in the start box after the refusal, so the date is typed straight into it. The
    // year start of July 2023 is refused and the box returns to its former value.
    op.type("01012024").click("chkFYSAdate").fill("txtFYSD", "01072023");
    EXPECT_TRUE(op.take_message().startsWith("in Trial Balance, FYSA Date"));
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "01/01/2024");
}

TEST_F(ScreenTest, TrialBalanceOfMoreThanAYearCannotHaveAYearStart) {
    Operator& op = log_in().choose("22");
    // The start goes back to 2023 while the proposed end stays, which makes the period longer than
    // a year. Even its first day is refused as year start, both in the box and at OK, until the
    // tick is removed.
    op.type("01012023").click("chkFYSAdate").fill("txtFYSD", "01012023");
    EXPECT_NE(op.take_message(), "");
    op.click("cmdOK");
    EXPECT_NE(op.take_message(), "");
    EXPECT_EQ(op.click("chkFYSAdate").click("cmdOK").screen(), "frmOutPut");
}

TEST_F(ScreenTest, TrialBalanceOfAnEmptyChartHasNoRecord) {
    empty_the_demo();
    Operator& op = log_in().choose("22");
    // The lack of accounts is noticed after the output has been chosen, hence the Enter.
    EXPECT_EQ(op.click("cmdOK").type("\n").message(), app().catalogue.msg_none_record);
}

TEST_P(Gallery, TrialBalance) {
    Operator& op = log_in().choose("22");
    photograph("gl_ptb1");
    op.click("cmdLookEdDate");
    photograph("frm_calendar");
    op.press(Qt::Key_Escape).click("cmdOK");
    photograph("frm_output");
    op.type("\n");
    photograph("preview");
    // Closing the preview leads back to the options, so OK is needed again before the second
    // output, the export, can be chosen.
    op.press(Qt::Key_Escape).click("cmdOK").press(Qt::Key_Down).type("\n");
    photograph("frm_export");
}

} // namespace tavo
