// A year's work at the real program, from the empty company to its restored backup, without the mouse.
#include "screens/system/desk.h"

namespace tavo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Templates are switched on in the constructor, so they are on before the fixture starts its desk,
// which is declared after the installation.
struct WithTemplates : TestInstallation {
    WithTemplates() { switch_templates_on(); }
};

// The steps build on one company on disk and depend on their order: the vouchers get the numbers 1
// to 4 as they are entered, and later steps ask for them by those numbers.
class YearsWork : public testing::Test {
protected:
    void ann_creates_the_company_from_a_sample_chart() {
        desk.press("alt+a").wait_for("Add company wizard").type("\n\n");
        desk.type("SERVICE\t\t\t\n").type("Harbour Design\nService\n\n\n\n\n");
        desk.leave_window_by("Return").wait_for_exactly("Add company wizard");
        EXPECT_EQ(desk.copy(), to_qstring(company) + " directory does not exist, create it ?");
        desk.type("y").wait_for("Select Company");
    }

    void she_becomes_its_supervisor() {
        // AN is the user and sea the password, typed with no key between them. The same two log
        // her in again after her clerk has left.
        desk.open_company().type("ANsea\n").wait_for("Setup system supervisor").type("sea\n");
        desk.enter_company();
    }

    void she_enters_the_capital_and_an_invoice() {
        desk.choose('t', 1).type("jv\n");
        // The new company has no journal yet, so the first use of JV raises a question. Answering
        // y opens the window in which it is named General.
        EXPECT_THAT(desk.take_message("y"), StartsWith("JV"));
        desk.wait_for("Add Journal Code").type("General\n\n");
        // Dates are typed as day, month and year with the account straight after: 0201, the year
        // and 1110 mean 2 January on account 1110. No credit amount is typed; after F7 the line on
        // 3010 is saved with 50000.00.
        desk.back_at_work().type("\n0201" + year + "1110\nShares issued\n50000\n\n3010\n\n\n").press("F7 F9");

        // The line on 1200 also takes a document number and a due date, 15 April, which the ledger
        // rows at the end show beside the amount.
        desk.type("\n\n1503" + year + "1200\nPier survey\nINV-1\n1504" + year + "8400.5\n\n");
        desk.type("4010\n\n\n8400.5\n").press("F9 Escape");
    }

    void she_keeps_the_rent_as_a_template_and_pays_it() {
        desk.choose('t', 8)
            .type("rent\nOffice rent\njv\n7110\nRent\n1200\n\n1110\n\n\n1200\n")
            .press("F9 Escape");
        // F8 offers the templates for the journal, and Return takes the only one. The voucher gets
        // its accounts, text and amounts from there; only the date, 1 July, is typed.
        desk.choose('t', 1).type("jv\n\n0107" + year).press("F8").wait_for("Journal Code: J").type("\n");
        desk.back_at_work().press("F9 Escape");
    }

    void her_clerk_may_only_enter_vouchers() {
        desk.open_users()
            .add_user("BO", "Bob", "pen")
            .grant_only(2, {"1", "11"})
            .quit_company()
            .log_in("BO", "pen");
        // For Bob, the second bar that can be chosen is the first again.
        desk.choose('t', 2).type("jv\n\n2012" + year + "1110\nPart payment\n5000\n\n");
        // The credit names INV-1, so the payment is set against that invoice and leaves 3,400.50
        // of its 8,400.50 open.
        desk.type("1200\n\nINV-1\n\n\n5000\n").press("F9");
        // Voucher 1 was entered by Ann, so Bob can look at it but not change it.
        desk.type("\n1\n");
        EXPECT_EQ(desk.take_last_message(), "This voucher is not owed by you, you can not edit it!");
        desk.press("Escape");
        desk.take_last_message("y");
        desk.press("Escape");
        desk.quit_company().log_in("AN", "sea");
    }

    void she_posts_the_first_three() {
        // Vouchers 1 to 3 are posted. Bob's number 4 stays out, and its rows keep 0 in the post
        // field.
        desk.choose('t', 2).type("\tj\t1\t3\n\n");
        EXPECT_EQ(desk.take_last_message(), "Post finish!");
        desk.press("Escape");
    }

    void she_marks_the_two_lines_on_her_bank_statement() {
        desk.choose('r', 1).leave_window_by("F5").wait_for_exactly("tavo").type("1110\n");
        desk.back_at_work().press("alt+b").wait_for("Presented Balance");
        // The two lines marked are 50,000.00 in and 1,200.00 out, which gives 48,800.00. Bob's
        // 5,000.00 is not on the statement. The marked lines carry 31 July as their date in the
        // ledger afterwards.
        desk.press("ctrl+d").type("3107" + year + "  ").wait_for(" 48,800.00*");
        desk.press("shift+Tab shift+Tab Return");
        EXPECT_EQ(desk.take_last_message(), "Save Complete!");
        desk.press("Escape");
    }

    void she_exports_the_trial_balance() {
        desk.choose('r', 2).type("\n\n\n\n\n").wait_for("Output Destination").press("Down Return");
        desk.wait_for("Export to File").press("Home Tab Return");
        desk.wait_for("Save As").type(to_qstring(trial_balance) + "\n").wait_for("Export to File").type("\n");
        // The file appears some time after the key is pressed, so the step waits for it before
        // leaving the screen.
        desk.wait_until("the export", [&] { return is_file(trial_balance); });
        desk.back_at_work().press("Escape");
    }

    void she_writes_the_pdf_set() {
        desk.choose('r', 16).type("\t\t\t\t\t\n").wait_for("Folder for the PDF files");
        desk.type(to_qstring(for_auditor.path()) + "\n");
        desk.back_at_work().type("\t\n").press("Escape");
    }

    // The backup has to come after the posting and before the deletion, since the final checks
    // expect both the P marks and voucher 2 to come back from it.
    void she_backs_up() {
        desk.choose('s', 5).wait_for("Backup Company").type("\t\n");
        EXPECT_EQ(desk.take_last_message(), "Compressing finished, system has backup the data files!");
    }

    void she_deletes_the_invoice_by_mistake() {
        desk.choose('t', 1).type("jv\n2\n").press("alt+d");
        EXPECT_EQ(desk.take_last_message("y"), "Do you really want to delete : JV         2");
        EXPECT_EQ(desk.copy(), "JV");
        // The other vouchers keep their numbers: the gap at 2 is not closed. The ledger lines go
        // together with the header.
        EXPECT_THAT(table("TRAN.DBF", {"j_no"}), ElementsAre("1", "3", "4"));
        EXPECT_THAT(table("GL.DBF", {"j_no"}), Not(Contains("2")));
        desk.press("Escape");
    }

    void she_restores_and_goes_home() {
        desk.choose('s', 6).wait_for("Restore Company").press("Down Return Return");
        EXPECT_THAT(desk.take_message("y"), HasSubstr("will be overwritten"));
        EXPECT_EQ(desk.take_last_message(), "Decompression completed, data files has been restored !");
        desk.quit_company().exit();
    }

    std::vector<std::string> table(const char* name, const QStringList& fields) const {
        return read_independently(company / name, fields);
    }

    /// With this year in place of "YYYY".
    std::string dated(QString text) const { return text.replace("YYYY", year).toStdString(); }

    // The layout option keeps the columns of a row on one line, and the last dash sends the text
    // to standard output. simplified turns each run of blanks into one space, so a whole row can
    // be matched.
    std::string pdf_text(const QString& name) const {
        const Path file = for_auditor / ("harbour design-" + dated(name) + ".pdf");
        return run_program("pdftotext", {"-layout", to_qstring(file), "-"}).simplified().toStdString();
    }

    const QString year = QString::number(QDate::currentDate().year());
    const WithTemplates installation;
    // The slash at the end belongs to the path, because the question about the missing directory
    // is compared with it.
    const Path company = installation.path() / "Harbour Design/";
    const Path trial_balance = installation.path() / "trial.DBF";
    const ScratchFolder for_auditor;
    const Desk desk{installation, "Harbour Design"};
};

TEST_F(YearsWork, ByKeyboard) {
    ann_creates_the_company_from_a_sample_chart();
    she_becomes_its_supervisor();
    she_enters_the_capital_and_an_invoice();
    she_keeps_the_rent_as_a_template_and_pays_it();
    her_clerk_may_only_enter_vouchers();
    she_posts_the_first_three();
    she_marks_the_two_lines_on_her_bank_statement();
    she_exports_the_trial_balance();
    she_writes_the_pdf_set();
    she_backs_up();
    she_deletes_the_invoice_by_mistake();
    she_restores_and_goes_home();

    // Exactly these rows in this order, so the restore has neither lost nor doubled a line.
    EXPECT_THAT(table("GL.DBF", {"j_no", "tr_date", "acc_no", "tr_desc", "docno", "debit", "credit", "post",
                                 "ana_code", "due_date"}),
                ElementsAre(dated("1|YYYY-01-02|1110|Shares issued||50000.00|0.00|P|1|YYYY-07-31"),
                            dated("1|YYYY-01-02|3010|Shares issued||0.00|50000.00|P||"),
                            dated("2|YYYY-03-15|1200|Pier survey|INV-1|8400.50|0.00|P||YYYY-04-15"),
                            dated("2|YYYY-03-15|4010|Pier survey||0.00|8400.50|P||"),
                            dated("3|YYYY-07-01|7110|Rent||1200.00|0.00|P||"),
                            dated("3|YYYY-07-01|1110|Rent||0.00|1200.00|P|1|YYYY-07-31"),
                            dated("4|YYYY-12-20|1110|Part payment||5000.00|0.00|0||"),
                            dated("4|YYYY-12-20|1200|Part payment|INV-1|0.00|5000.00|0||")));
    EXPECT_THAT(table("TRAN.DBF", {"j_code", "j_no", "post", "owed"}),
                ElementsAre("JV|1|P|AN", "JV|2|P|AN", "JV|3|P|AN", "JV|4|0|BO"));
    EXPECT_THAT(table("JOURNAL.DBF", {"j_code", "j_name", "j_no"}), ElementsAre("JV|General|4"));
    EXPECT_THAT(table("VHTRAN.DBF", {"v_code", "v_name"}), ElementsAre("RENT|Office rent"));
    // The new company's chart must still be the sample it was made from, account for account.
    EXPECT_EQ(table("CHTACC.DBF", {"acc_no", "acc_name"}),
              read_independently(installation.path() / "CHTACC/SERVICE.DBF", {"acc_no", "acc_name"}));
    EXPECT_THAT(table("USER.DBF", {"user_id", "super"}), ElementsAre("AN|True", "BO|False"));
    std::vector<std::string> bobs_rights = table("USERMENU.DBF", {"user_id", "selected", "type_no"});
    // The table also holds Ann's rows and the rights Bob does not have, so those are removed
    // before comparing.
    std::erase_if(bobs_rights, [](const std::string& row) { return !row.starts_with("BO|True"); });
    EXPECT_THAT(bobs_rights, ElementsAre("BO|True|1", "BO|True|11"));

    // Voucher 4 counts although it is not posted: 1110 has 50,000.00 and 5,000.00 in and 1,200.00
    // out, which leaves 53,800.00. The row without an account is the total, equal on both sides.
    EXPECT_THAT(read_independently(trial_balance, {"acc_no", "pd_debit", "pd_credit", "cf_balance"}),
                IsSupersetOf({"1110|55000.00|1200.00|53800.00", "1200|8400.50|5000.00|3400.50",
                              "3010|0.00|50000.00|-50000.00", "4010|0.00|8400.50|-8400.50",
                              "7110|1200.00|0.00|1200.00", "|64600.50|64600.50|0.00"}));
    EXPECT_THAT(pdf_text("gl(YYYY0101-YYYY1231)"), HasSubstr("Part payment 5,000.00 53,800.00"));
    // Fees of 8,400.50 less rent of 1,200.00 leave a profit of 7,200.50.
    EXPECT_THAT(pdf_text("pl(YYYY0101-YYYY1231)"),
                AllOf(HasSubstr("Project fees 8,400.50"), HasSubstr("7,200.50")));
    // Bank 53,800.00 and receivables 3,400.50 make 57,200.50, the same as capital of 50,000.00
    // plus the profit.
    EXPECT_THAT(pdf_text("bs(YYYY1231)"),
                AllOf(HasSubstr("Fees receivable 3,400.50"), HasSubstr("57,200.50")));
}

} // namespace
} // namespace tavo
