// Posting, voucher printing and the printer set-up.
#include "accounts/screens/set_ptr.h"
#include "accounts/screens/voucher_printing.h"
#include "dorvanix/dialogs/preview.h"
#include "driver/screen_test.h"
#include "support/gallery.h"

#include <QComboBox>

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The cast throws if the current form is not a preview, which fails the test. The pages belong to
// that form, so use them while it is open.
const Pages& previewed(const Operator& op) {
    return dynamic_cast<Preview&>(op.form()).pages;
}

// Starts each test with five unposted vouchers, a month apart from January to May: JV 1 to 3, PV 1
// and RV 1. post_codes lists them in that order. Of the three printers, Office is the default, Off
// line is not ready and the last one saves PDF files.
class BatchScreens : public ScreenTest {
protected:
    BatchScreens() {
        empty_the_demo();
        // Closed again at the end of the constructor, before anyone logs in.
        Books demo{installation.demo()};
        add_accounts(demo, {{"1000", "Cash", "CA"}, {"4000", "Sales", "SALES"}});
        const std::vector<TestLine> lines{{"1000", 5_money, "Takings"}, {"4000", -5_money}};
        add_vouchers(demo, {{{"JV", 1}, {2024, 1, 5}, lines},
                            {{"JV", 2}, {2024, 2, 5}, lines},
                            {{"JV", 3}, {2024, 3, 5}, lines},
                            {{"PV", 1}, {2024, 4, 5}, lines, "0", "AB"},
                            {{"RV", 1}, {2024, 5, 5}, lines, "0", "AB"}});
        printers = {{"Office", "usb", true, true}, {"Off line", "lpt", false}, pdf_printer()};
    }

    std::vector<std::string> post_codes() { return rows_of(books().tran(), {"post"}); }
    Operator& print_first_voucher() {
        return operator_->run([this] { print_voucher(app(), read_voucher(books(), {"JV", 1})); });
    }
};

TEST_F(BatchScreens, PostsABatchChosenInEachWay) {
    Operator& op = log_in().choose("12");
    // Chooses journal J from number 2 to number 2. The list of end numbers then offers just 2 and
    // 3, as the end cannot lie before the start.
    op.type("\tj\t2\t2");
    EXPECT_EQ(op.control<QComboBox>("cboEndTranNo").count(), 2);
    EXPECT_EQ(op.type("\n\n").take_message(), "Post finish!");
    EXPECT_THAT(post_codes(), ElementsAre("0", "P", "0", "0", "0"));

    // The Down key moves on to the next way of choosing. Here journals R to R are posted, which
    // adds RV 1.
    op.type("\t\t").press(Qt::Key_Down).type("\tr\tr\n\n").take_message();
    EXPECT_FALSE(op.is_enabled("cboJournalCode"));
    EXPECT_THAT(post_codes(), ElementsAre("0", "P", "0", "0", "P"));
    // From 1 March 2024 on: JV 3, PV 1 and RV 1 fall in the range, and JV 1 of 5 January stays
    // unposted.
    op.type("\t\t").press(Qt::Key_Down).type("\t01032024\n\n").take_message();
    EXPECT_THAT(post_codes(), ElementsAre("0", "P", "P", "P", "P"));

    Books other{installation.demo()};
    // A second opening of the books holds the first JV row, the one voucher still unposted. The
    // lock lasts as long as this variable, so it must outlive the posting below.
    const std::optional<Lock> editing = other.tran().lock_row(other.tran().find("code_no", {"JV"})->number());
    op.type("\t\t").press(Qt::Key_Down).type("\ts\n\n");
    EXPECT_EQ(op.take_message(), "Post finish!\n1 voucher(s) skipped, because they are open for editing.");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(BatchScreens, OnlyASupervisorPosts) {
    // The clerk is given menu item 12, so the refusal comes from the posting itself and not from
    // the menu.
    add_clerk("AB", {"1", "12"});
    Operator& op = log_in("AB", "").choose("12");
    EXPECT_EQ(op.take_message(), "You are not the supervisor of system, can not post the voucher!");
    EXPECT_EQ(op.screen(), "");
}

TEST_F(BatchScreens, BatchPrintingAsksForItsPrinterFirst) {
    Operator& op = log_in().choose("13");
    EXPECT_EQ(op.take_message(), "You have not select the printer and page size, check it please !");
    EXPECT_EQ(op.click("cmdCancel").screen(), "");

    // The first Enter answers the message, then s and u pick the PDF printer and US Letter.
    op.choose("13").type("\ns\nu\n\n\n\n");
    EXPECT_EQ(op.text("disPageSize"), "US Letter");
    // Reads the settings back from the books' folder, to show that the choice was stored and not
    // just held by the program.
    EXPECT_EQ(chk_root_mem(app().root, [](const QString&) { return false; }).sys_printername,
              pdf_printer().name);
    EXPECT_EQ(op.click("cmdOK").take_message(), "No record found !");

    op.type("\tj\t2\t3\n\n");
    // JV 2 and JV 3 take one page each, so page 1, counted from 0, is JV 3.
    EXPECT_EQ(previewed(op).count(), 2);
    EXPECT_EQ(previewed(op).page_layout().pageSize().id(), QPageSize::Letter);
    EXPECT_THAT(op.preview_text(1), HasSubstr("Issue At: 15/06/2024 10:30\nPage No. : 1 / 1\n"
                                              "Voucher No. : JV-3|Transaction Date : 05/03/2024\n"));
    // The chosen printer is current while the preview is open. Closing it must bring back the
    // default, so the order of these checks matters.
    EXPECT_EQ(app().printers.current()->name, pdf_printer().name);
    op.press(Qt::Key_Escape);
    EXPECT_EQ(app().printers.current()->name, "Office");
}

TEST_F(BatchScreens, AVoucherPrintsOnlyOnAPrinterThatIsThereAndReady) {
    Operator& op = log_in().press(Qt::Key_Escape, 2);
    // These keys pick no printer, and the voucher is refused although Office stands ready.
    print_first_voucher().type("\n").click("cmdOK");
    EXPECT_EQ(op.take_message(), "Printer is not ready!");
    app().program.sys_printername = "Sold";
    EXPECT_EQ(print_first_voucher().take_message(), "Printer is not ready!");
    app().program.sys_printername = "Off line";
    // This printer is installed but not ready, and no screen may be left open.
    EXPECT_EQ(print_first_voucher().screen(), "");

    app().program.sys_printername = pdf_printer().name;
    // Without a preview, the PDF printer asks for a file at once.
    app().program.sys_preview = false;
    const Path file = installation.path() / "voucher.pdf";
    print_first_voucher().pick_file(file);
    // pdftotext keeps the columns apart with runs of blanks. simplified turns these and the line
    // breaks into single blanks, so the voucher can be compared as one line.
    EXPECT_THAT(run_program("pdftotext", {"-layout", to_qstring(file), "-"}).simplified().toStdString(),
                HasSubstr("1000 Cash Takings 5.00 4000 Sales 5.00 Total : 5.00 5.00"));
    EXPECT_THAT(run_program("pdfinfo", {to_qstring(file)}).toStdString(), HasSubstr("595 x 420"));
}

TEST_F(BatchScreens, TheSetUpIsDisabledWithoutAPrinter) {
    // Must come before the set-up opens, so that it finds no printer at all.
    printers.clear();
    Operator& op = log_in().press(Qt::Key_Escape, 2).run([this] { set_ptr(app()); });
    EXPECT_EQ(op.take_message(), app().catalogue.msg_notinstallprinter);
    EXPECT_FALSE(op.is_enabled("cboPrinterName") || op.is_enabled("cboPageSize") ||
                 op.is_enabled("chkPreview") || op.is_enabled("chkAutoPrint"));
}

} // namespace

// Runs once for each language. A photograph shows the screen as the keys have left it, so each set
// of keys must come before its picture.
TEST_P(Gallery, Batches) {
    Operator& op = log_in().choose("12").type("\tp");
    photograph("gl_post");
    op.press(Qt::Key_Escape).choose("13").type("\ns\na");
    photograph("set_ptr");
    op.click("cmdOK").type("\ts\t1\t1");
    photograph("gl_prn");
    add_to_gallery(previewed(op.click("cmdOK")), "gl_xvch", language);
    // Changed between the two previews, so the single voucher is shown on A4 instead of the size
    // set before.
    app().program.sys_pagesize = "A4";
    op.press(Qt::Key_Escape).run([this] { print_voucher(app(), read_voucher(books(), {"PU", 1})); });
    add_to_gallery(previewed(op), "gl_vch", language);
}

} // namespace tavo
