/*
 * Produces the ledger, profit and loss account and balance sheet as PDF files in a chosen folder,
 * and checks what is written and which entries stop it. The tests fill three dates and pick a
 * folder, then read the names of the files from the boxes of the screen and the contents with
 * pdftotext. Files go to a scratch folder made for the test.
 */
#include "driver/screen_test.h"
#include "support/gallery.h"

namespace tavo {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string text_of(const QString& file) {
    // The layout option keeps the words of a printed line together, so whole phrases can be looked
    // for; the dash sends the text to standard output.
    return run_program("pdftotext", {"-layout", file, "-"}).toStdString();
}

TEST_F(ScreenTest, WritesTheSetForTheTypedPeriod) {
    const ScratchFolder scratch;
    // The blank in the name is part of the test, as the path is passed on to the file names and to
    // an outside program.
    const Path folder = scratch / "For Auditor/";
    create_folder(folder);
    Operator& op = log_in().choose("2G");
    // The bar cannot be chosen a second time while its screen is open.
    EXPECT_FALSE(op.can_choose("2G"));
    EXPECT_EQ(op.text("txtLedgerFileName"), "");

    // Year start, first day and last day follow one another without Tab, because a full date box
    // passes the focus on.
    op.type("01012024"
            "01022024"
            "31032024");
    EXPECT_EQ(op.text("txtLedgerFrom") + op.text("txtAsAtDate"), "01/02/202431/03/2024");
    op.type(" \t ");
    EXPECT_FALSE(op.is_enabled("txtFYSD"));
    op.type("\t ").pick_file(folder);
    // The name is made of the company name in small letters and the period as yyyymmdd.
    EXPECT_EQ(op.text("txtZipFileName"), to_qstring(folder / "merivane limited-fs(20240201-20240331).zip"));
    // Giving up the second choice of a folder must not clear the first.
    op.type(" ").press(Qt::Key_Escape);
    EXPECT_EQ(op.text("txtPdfFolder"), to_qstring(folder));

    op.type("\t\n");
    EXPECT_EQ(op.screen(), "GL_FULLSET_PDF");
    EXPECT_EQ(op.notice(), "");
    EXPECT_EQ(files_in(folder).size(), 3U);
    // The year start is printed although its box is disabled by now.
    EXPECT_THAT(text_of(op.text("txtLedgerFileName")), HasSubstr("Financial Year Start At: 01/01/2024"));
    EXPECT_THAT(text_of(op.text("txtProfitLossFileName")), HasSubstr("From 01/02/2024 To 31/03/2024"));
    EXPECT_THAT(text_of(op.text("txtBalanceSheetFileName")), Not(HasSubstr("Showing the zero")));

    // With the folder gone the files cannot be created. That has to end in a message, with the
    // screen still in working order, so that Escape closes it.
    std::filesystem::remove_all(folder);
    EXPECT_THAT(op.click("cmdOK").take_message().toStdString(), HasSubstr("can not be written"));
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(ScreenTest, ChecksTheEntriesInOrder) {
    Operator& op = log_in().choose("2G");
    const auto clear = [&](const QString& box) -> Operator& {
        return op.click(box).press(Qt::CTRL | Qt::Key_A).press(Qt::Key_Delete);
    };
    // An empty end date counts as earlier than the start, so the check of the order answers first.
    // The request for dates appears once both are empty.
    EXPECT_EQ(clear("txtEndDate").click("cmdOK").take_message(),
              "The End date can not less than Start date !");
    EXPECT_EQ(op.focused(), "txtStartDate");
    EXPECT_EQ(clear("txtStartDate").click("cmdOK").take_message(), "請選擇財政開始日期及報表日期範圍!");
    EXPECT_EQ(op.click("cmdPdfFolder").take_message(),
              "Please select the financial date and report period date!");

    // The year start is one day later than the period, which is the smallest difference that is
    // refused. The two dates after it go into the boxes that follow.
    op.fill("txtFYSD", "02012024")
        .type("01012024"
              "01012024");
    EXPECT_EQ(op.click("cmdOK").take_message(),
              "Financial year start date can not large than transaction start date!");
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.type("01012024").click("cmdOK").take_message(), "請選擇PDF檔案輸出的文件夾位置!");
}

TEST_F(ScreenTest, AnEmptyChartGivesOnlyTheStatements) {
    const ScratchFolder folder;
    empty_the_demo();
    Operator& op = log_in().choose("2G").click("cmdPdfFolder").pick_file(folder.path());
    EXPECT_EQ(op.click("cmdOK").take_message(), "No record found !");
    // Without accounts there is no ledger file, but the message does not hold back the two
    // statements.
    EXPECT_THAT(files_in(folder.path()), testing::ElementsAre(to_path(op.text("txtBalanceSheetFileName")),
                                                              to_path(op.text("txtProfitLossFileName"))));
}

TEST_P(Gallery, FullSetPdf) {
    const ScratchFolder folder;
    Operator& op = log_in().choose("2G").click("cmdPdfFolder").pick_file(folder.path()).click("cmdOK");
    photograph("gl_fullset_pdf");
    // The picture names below contain the language but not the screen size, so wider runs would
    // only write the same pictures again.
    if (screen_size.width() > 1024)
        return;
    // With -singlefile the program draws the first page alone and adds .png to the name itself,
    // which is why the extension is taken off.
    for (const auto& [name, box] : {std::pair{"pdf-ledger", "txtLedgerFileName"},
                                    {"pdf-balance-sheet", "txtBalanceSheetFileName"},
                                    {"pdf-profit-and-loss", "txtProfitLossFileName"}})
        run_program("pdftoppm", {"-png", "-r", "100", "-singlefile", op.text(box),
                                 to_qstring(gallery_path(name, language).replace_extension())});
}

} // namespace
} // namespace tavo
