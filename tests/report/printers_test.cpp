/*
 * Covers the choice of the current printer, saving pages as PDF and sending them to a real print
 * queue. The choice is tested on a made-up list of printers; the other tests print the same three
 * vouchers and read the resulting PDF back with pdftotext and pdfinfo. Page ranges count from 0
 * and include both ends.
 */
#include "platform/os/file.h"
#include "platform/report/printers.h"
#include "report/sample_report.h"
#include "support/print_server.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Each account gets a page of its own, so FIRST, SECOND and THIRD are pages 0, 1 and 2. The rows
// are in Big5 because the particulars are traditional Chinese.
Pages three_vouchers(const QString& sys_pagesize) {
    SampleRows rows{CodePage::big5()};
    for (const char* account : {"FIRST", "SECOND", "THIRD"})
        rows.line(account, 1, "許先生的租金", 1234.50_money);
    return {sample_report("voucher", rows),
            test_context(Language::traditional, voucher_page_setup(sys_pagesize))};
}

std::string pdf_text(const Path& file) {
    return run_program("pdftotext", {to_qstring(file), "-"}).toStdString();
}

std::string pdf_info(const Path& file) {
    return run_program("pdfinfo", {to_qstring(file)}).toStdString();
}

TEST(Printers, TheCurrentOneIsTheChosenElseTheDefaultElseTheFirst) {
    std::vector<Printer> installed{{"Laser", "USB"}, {"Jammed", "LPT1:", false, true}, pdf_printer()};
    // The list is asked for anew, so changes to installed below take effect without a new
    // Printers.
    Printers printers{[&] { return installed; }};
    EXPECT_EQ(printers.current()->name, "Jammed");
    EXPECT_FALSE(printers.is_ready());
    // Case and a trailing blank do not matter. The failed choice after it leaves Laser chosen.
    EXPECT_TRUE(printers.make_current("LASER "));
    EXPECT_FALSE(printers.make_current("Gone"));
    EXPECT_EQ(printers.current()->name, "Laser");
    EXPECT_TRUE(printers.is_ready());
    installed = {pdf_printer()};
    // Laser is still the choice but no longer installed, so the printer that remains takes over.
    EXPECT_TRUE(printers.current()->saves_pdf);
    installed.clear();
    EXPECT_FALSE(printers.current() || printers.is_ready());
}

TEST(Printers, APdfFileHasTheVoucherPaperAndTheChosenPages) {
    const ScratchFolder folder;
    const Path file = folder / "out.pdf";
    // " a4" is understood despite the blank and the small letter. "B9" is not a size on offer and
    // falls back to the voucher's usual 595 x 420.
    for (const auto& [setting, paper] :
         {std::pair{" a4", "595 x 842"}, {"US Letter", "612 x 792"}, {"B9", "595 x 420"}}) {
        // The range {1, 9} reaches past the last page and is cut to pages 1 and 2.
        ASSERT_TRUE(save_pdf(three_vouchers(setting), file, {1, 9}));
        EXPECT_THAT(pdf_info(file), AllOf(HasSubstr(paper), ContainsRegex("Pages: +2\n")));
    }
    const auto from_the_second =
        AllOf(HasSubstr("SECOND"), HasSubstr("許先生的租金"), Not(HasSubstr("FIRST")));
    EXPECT_THAT(pdf_text(file), AllOf(from_the_second, HasSubstr("示範貿易有限公司\n")));
    EXPECT_FALSE(save_pdf(three_vouchers("A4"), folder / "no" / "out.pdf"));
    // Page 3 does not exist, so nothing is saved, and the earlier file must still be there
    // afterwards.
    EXPECT_FALSE(save_pdf(three_vouchers("A4"), file, {3, 3}));
    EXPECT_THAT(pdf_text(file), from_the_second);
}

TEST(Printers, AJobReachesThePrintServerOnTheRightPaper) {
    PrintServer server;
    server.add_printer("Office");
    const Printers printers;
    ASSERT_TRUE(printers.find("Office"));
    EXPECT_THAT(printers.find("Office")->port.toStdString(), testing::EndsWith("/dev/null"));
    EXPECT_TRUE(printers.list().back().saves_pdf);

    ASSERT_TRUE(print_pages(three_vouchers("A5"), *printers.find("Office")));
    EXPECT_THAT(pdf_info(server.document(1)), AllOf(HasSubstr("595 x 420"), ContainsRegex("Pages: +3\n")));
    EXPECT_THAT(pdf_text(server.document(1)), HasSubstr("許先生的租金"));
    EXPECT_THAT(server.attributes(1), HasSubstr("A5"));

    ASSERT_TRUE(print_pages(three_vouchers("US Letter"), *printers.find("Office"), {1, 1}));
    EXPECT_THAT(pdf_info(server.document(2)), AllOf(HasSubstr("612 x 792"), ContainsRegex("Pages: +1\n")));
    EXPECT_THAT(pdf_text(server.document(2)), HasSubstr("SECOND"));

    for (const char* command : {"/usr/sbin/cupsdisable", "/usr/sbin/cupsreject"}) {
        // Sets the queue up again in each round, so that cupsreject is tried on a queue that
        // cupsdisable has not already stopped.
        server.add_printer("Office");
        run_program(command, {"Office"});
        EXPECT_FALSE(printers.find("Office")->ready) << command;
        EXPECT_FALSE(print_pages(three_vouchers("A5"), *printers.find("Office"))) << command;
    }
    EXPECT_FALSE(print_pages(three_vouchers("A5"), Printer{"Gone"}));

    // A queue that looks ready and then turns the job down.
    server.add_printer("Office");
    // Now the queue takes jobs from another user alone. The printer is built by hand and counts as
    // ready, so the failure has to come from the server's answer to the job.
    run_program("/usr/sbin/lpadmin", {"-p", "Office", "-u", "allow:somebody-else"});
    EXPECT_FALSE(print_pages(three_vouchers("A5"), Printer{"Office"}));
}

} // namespace
} // namespace tavo
