/*
 * Tests the company parameters screen, opened with choice 31: its six pages, its date checks, the
 * conversion between Big5 and GB, and the widening of the tables. turn_to() and pick() move about
 * the screen, and saved() reads the company's file, so that a test can hold what is on disk
 * against app().company in memory. Several tests bring in a second user, either as another Books
 * on the same folder or as a second process that saves the settings file. They then check that the
 * screen refuses, gives up its locks or shows the newer values. The language has to be set before
 * log_in(), as the tests in Chinese do.
 */
#include "admin/admin_support.h"
#include "dorvanix/controls/choices.h"
#include "driver/screen_test.h"
#include "support/faults.h"
#include "support/second_process.h"

#include <QFontDialog>
#include <QTabBar>

namespace tavo {
namespace {

using testing::StartsWith;

/// Pages count from 1.
Operator& turn_to(Operator& op, int page) {
    // Ctrl+Tab goes forward and wraps round after the sixth page. Adding 6 keeps the remainder
    // from going negative: from page 4 (index 3) to page 1 it is (0 - 3 + 6) % 6 = 3 presses, and
    // for the page already shown it is 0. The page must lie between 1 and 6.
    const int pages_on = (page - 1 - op.control<cpage>("pgfCoMem").currentIndex() + 6) % 6;
    return op.press(Qt::CTRL | Qt::Key_Tab, pages_on);
}

Operator& pick(Operator& op, const QString& group, int option) {
    // Clicks eight pixels in from the option's top left corner. Options carry the numbers that
    // coptgrp::option() takes; for opgPftLossName that is also the number saved.
    return op.click(op.control<coptgrp>(group).option(option), {8, 8});
}

class Parameters : public ScreenTest {
protected:
    // Reads the file anew on each call, so it shows what was really written, whatever
    // app().company holds.
    CompanySettings saved() { return saved_settings(installation.demo()); }
};

TEST_F(Parameters, DoNotOpenWithoutAPrinter) {
    // Emptied before the log-in, so the screen finds no printer from the start.
    printers.clear();
    Operator& op = log_in().choose("31");
    EXPECT_THAT(op.take_message().toStdString(), StartsWith("Printer is not installed properly !"));
    EXPECT_EQ(op.screen(), "");
}

TEST_F(Parameters, SaveTakesEveryPage) {
    Operator& op = log_in().choose("31").fill("txtSysTitle", "Shown Name");
    turn_to(op, 2).click("chkAutoPrint");
    pick(turn_to(op, 3), "opgLanguage", 3).click("cmdSysFonts");
    ASSERT_EQ(op.screen(), "QFontDialog");
    // Runs while the font dialog is open. The cast to a reference throws if another window is the
    // active one, instead of going on with a null pointer.
    op.run([] {
        auto& dialog = dynamic_cast<QFontDialog&>(*QApplication::activeModalWidget());
        dialog.setCurrentFont(QFont{"Liberation Serif"});
        dialog.accept();
    });
    // 15 March 2024 to 28 February 2025 is less than twelve months, and the financial year starts
    // on the same day as the period, so the save closes the screen without a question.
    turn_to(op, 4)
        .fill("txtEndDate", "28022025")
        .fill("txtStartDate", "15032024")
        .fill("txtFYSD", "15032024");
    // Three line ends lead from the first footer box to the fourth, so the second and third keep
    // what they held.
    op.type("Made by:\n\n\nTaken by:");
    turn_to(op, 5).fill("txtCoSysCoName", "Cn\nEn\nAnn\n111\n222\na@b\nHere\nThere\nb.example");
    pick(turn_to(op, 6), "opgPftLossName", 3);
    // Copied before the save, which changes app().company. With only the edited fields altered
    // below, comparing all named values also shows that the save left the others alone.
    CompanySettings expected = app().company;
    op.click("cmdOK");
    ASSERT_EQ(op.screen(), "");

    expected.cosyssdate = expected.cosysfysd = {2024, 3, 15};
    expected.cosysedate = {2025, 2, 28};
    expected.cosyspftlossname = 3;
    apply_values({{"cosysfooter1", "Made by:"},
                  {"cosysfooter4", "Taken by:"},
                  {"cosysconame", "Cn"},
                  {"cosyscoename", "En"},
                  {"cosyscocontact", "Ann"},
                  {"cosyscotel", "111"},
                  {"cosyscofax", "222"},
                  {"cosyscoemail", "a@b"},
                  {"cosyscoaddr", "Here"},
                  {"cosyscoeaddr", "There"},
                  {"cosyscowebsite", "b.example"}},
                 expected);
    EXPECT_EQ(named_values(saved()), named_values(expected));
    EXPECT_EQ(named_values(app().company), named_values(expected));
    EXPECT_EQ(app().title(), "Shown Name");
    EXPECT_EQ(app().program.sys_fonts, "Liberation Serif");

    RootTables root{installation.path()};
    // Reads the program's settings back from the installation folder, answering no to whatever
    // chk_root_mem() may ask.
    const ProgramSettings program = chk_root_mem(root, [](const QString&) { return false; });
    EXPECT_TRUE(program.sys_autoprint);
    EXPECT_EQ(program.sys_language, Language::simplified);
    // The caption follows the new language in the same run, while the button still reads Save.
    EXPECT_EQ(op.choose("31").form().windowTitle(), "公司参数设定");
    EXPECT_EQ(op.text("cmdOK"), "Save");
}

TEST_F(Parameters, SaveStopsAtDoubtfulDates) {
    Operator& op = turn_to(log_in().choose("31"), 4);
    // The period ends on 31 December 2024, so a start of 1 January 2025 keeps the focus in its
    // box. An accepted date of eight digits moves on by itself, which is why two dates can be
    // typed in one go.
    op.fill("txtStartDate", "01012025");
    EXPECT_EQ(op.focused(), "txtStartDate");
    // The start of 1 February 2024 is accepted; the end of 31 January 2024 comes before it and
    // holds the focus.
    op.type("01022024"
            "31012024");
    EXPECT_EQ(op.focused(), "txtEndDate");
    op.type("01022025"
            "02022024");

    // Saving from page 1 shows that a refusal turns back to the page of the box at fault. 1
    // February 2024 to 1 February 2025 is one day more than twelve months, hence the question.
    turn_to(op, 1).click("cmdOK");
    EXPECT_EQ(op.message(), "Accounting period is more than 12 months, Ignore and Save it?");
    EXPECT_EQ(op.answer(msg_no).focused(), "txtEndDate");
    // With the length accepted, the next check fails: the financial year would start on 2 February
    // 2024, a day after the accounting year. Its box goes back to 1 January 2024, and nothing is
    // saved yet.
    EXPECT_EQ(
        op.click("cmdOK").answer(msg_yes).take_message(),
        "the [Financial Year Start Date] must less than OR the same as [Accounting Year Start Date]\n01/01/2024");
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "01/01/2024");
    EXPECT_EQ(saved().cosysedate, Date(2024, 12, 31));

    // The question about the length comes again, since the earlier yes was not remembered. The
    // restored financial year start now passes.
    op.click("cmdOK").answer(msg_yes);
    EXPECT_EQ(saved().cosysedate, Date(2025, 2, 1));
}

TEST_F(Parameters, AnEmptyFinancialYearStartIsNeverSaved) {
    Operator& op = turn_to(log_in().choose("31"), 4).fill("txtFYSD", "");
    // The save is started from another page, so the empty box is caught by the save itself and the
    // screen turns back to it.
    turn_to(op, 1).click("cmdOK");
    EXPECT_EQ(
        op.take_message(),
        "the [Financial Year Start Date] must less than OR the same as [Accounting Year Start Date]\n01/01/2024");
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "01/01/2024");
    EXPECT_EQ(app().company.cosysfysd, Date(2024, 1, 1));
    EXPECT_EQ(saved().cosysfysd, Date(2024, 1, 1));
}

TEST_F(Parameters, AReversedPeriodIsNeverSaved) {
    Operator& op = turn_to(log_in().choose("31"), 4).fill("txtStartDate", "01012025");
    // The detour through cmdFYSD and Escape reaches cmdOK with the start, 1 January 2025, still
    // after the end, so the save has to make its own check of the period.
    op.click("cmdFYSD").press(Qt::Key_Escape).click("cmdOK");
    EXPECT_EQ(op.take_message(), app().catalogue.msg_end_date);
    EXPECT_EQ(saved().cosyssdate, Date(2024, 1, 1));
}

TEST_F(Parameters, CancelAndEscKeepOnlyTheDateFormat) {
    // The new date format shows at once in the other boxes. Escape leaves it in memory for this
    // run, while the file keeps the old format and the new title is dropped.
    Operator& op = pick(log_in().choose("31"), "opgDateFormat", 2).fill("txtSysTitle", "Other");
    EXPECT_EQ(op.text("txtEndDate"), "12-31-2024");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
    EXPECT_EQ(app().company.cosysdateformat, "USA");
    EXPECT_EQ(saved().cosysdateformat, "BRITISH");
    EXPECT_NE(app().title(), "Other");
    EXPECT_EQ(turn_to(op.choose("31"), 4).click("txtFYSD").press(Qt::Key_Escape).screen(), "");

    // Without a settings file the screen stays, so that the operator saves one.
    std::filesystem::remove(installation.demo() / company_settings_file);
    EXPECT_EQ(op.choose("31").click("cmdCancel").focused(), "txtStartDate");
    EXPECT_EQ(turn_to(op, 6).press(Qt::Key_Escape).focused(), "txtStartDate");
    EXPECT_EQ(op.screen(), "frmCoMem");
}

TEST_F(Parameters, OpenWithTheFocusMarkedOnThePageTabs) {
    Operator& op = log_in().choose("31");
    QTabBar& tabs = *op.control<cpage>("pgfCoMem").tabBar();
    // In the colours of a box that has the focus, beside the caption.
    const auto is_marked = [&](int page) {
        const QRect tab = tabs.tabRect(page);
        const QColor shown = tabs.grab().toImage().pixelColor(tab.left() + 4, tab.center().y());
        return std::abs(shown.hue() - colour::selection.hue()) < 10 && shown.saturation() > 100;
    };
    ASSERT_EQ(QApplication::focusWidget(), &tabs);
    EXPECT_TRUE(is_marked(0));
    EXPECT_FALSE(is_marked(1));

    op.press(Qt::Key_Right);
    EXPECT_EQ(tabs.currentIndex(), 1) << "the first key turns the page";
    EXPECT_FALSE(is_marked(0));
    EXPECT_TRUE(is_marked(1));
    // Tab moves the focus from the tabs into the page, so the mark goes although the page stays in
    // front.
    EXPECT_EQ(op.press(Qt::Key_Tab).focused(), "cboPrinterName");
    EXPECT_FALSE(is_marked(1));
}

TEST_F(Parameters, SaveMakesVoucherEntryGiveUpItsNumberAndLocks) {
    Operator& op = log_in();
    const auto headers = rows_of(books().tran());
    const auto counters = rows_of(books().journal());
    op.choose("11").type("JV\n\n\n");
    // Voucher entry has just added its header as the last row, so the row count is also that row's
    // number.
    const RowNumber held = books().tran().row_count();
    ASSERT_EQ(rows_of(books().tran()).size(), headers.size() + 1);
    // Asked through a second Books, as another user would see the lock.
    ASSERT_TRUE(Books{installation.demo()}.tran().is_row_locked(held));

    op.choose("31").click("cmdOK");
    EXPECT_EQ(op.screen(), "");
    Books other{installation.demo()};
    EXPECT_FALSE(other.tran().is_row_locked(held));
    // Both tables match the copies made before the entry began: the unfinished header is gone and
    // the journal's counters are back where they were.
    EXPECT_EQ(rows_of(other.tran()), headers);
    EXPECT_EQ(rows_of(other.journal()), counters);
}

TEST_F(Parameters, AlterTableWidensOnlyWhenNobodyElseIsIn) {
    Operator& op = log_in().choose("31");
    // Raises the first width with Up, goes two boxes on and types 41 as the third.
    const auto ask_for_wider = [&] { op.click("cmdAlter").press(Qt::Key_Up).type("\t\t41").click("cmdOK"); };
    {
        Books other{installation.demo()};
        // Opens a table, so that this second Books is in use when the widening is tried. The block
        // ends before the second try, which can then succeed.
        other.tran();
        ask_for_wider();
        EXPECT_THAT(op.take_message().toStdString(), StartsWith("Another user is using the system"));
        EXPECT_EQ(app().company.widths(), Widths{});
        EXPECT_EQ(saved().widths(), Widths{});
    }
    ask_for_wider();
    EXPECT_EQ(op.take_message(), "Change database structure successfully !");
    EXPECT_EQ(op.screen(), "");
    const Widths wider{10, 6, 41};
    EXPECT_EQ(books().gl().widths(), wider);
    EXPECT_EQ(saved().widths(), wider);

    // Down leaves the first width at 10: a width can be raised but not lowered below the present
    // one.
    op.choose("31").click("cmdAlter").press(Qt::Key_Down);
    EXPECT_EQ(op.text("sprCoSysAccNo"), "10");
    EXPECT_EQ(op.click("cmdCancel").screen(), "frmCoMem");
}

TEST_F(Parameters, EachConversionRunsOnceAndSaveKeepsItsResult) {
    language = Language::traditional;
    Operator& op = turn_to(log_in().choose("31"), 5).fill("txtCoSysCoName", "華興貿易").click("cmdOK");
    // The question is closed without a yes, so the file must still hold the Big5 name.
    turn_to(op.choose("31"), 5).click("cmdBIG2GB").take_message();
    EXPECT_EQ(saved().cosysconame, CodePage::big5().encode(u"華興貿易"));

    // A conversion may run once while the screen is open. The save that follows must write the
    // converted name and not the one read at the start. After reopening, the conversion back is
    // allowed.
    EXPECT_EQ(op.click("cmdBIG2GB").answer(msg_yes).take_message(), "完成！");
    EXPECT_EQ(op.click("cmdBIG2GB").take_message(), "注意：您只能進行一次性的內碼轉換！");
    EXPECT_EQ(op.click("cmdOK").screen(), "");
    EXPECT_EQ(saved().cosysconame, CodePage::gb().encode(u"华兴贸易"));

    op.choose("31").click("cmdGB2BIG").answer(msg_yes).take_message();
    EXPECT_EQ(op.text("txtCoSysCoName"), "華興貿易");
}

TEST_F(Parameters, TheCompanyListShowsTheConvertedTitleAtOnce) {
    language = Language::traditional;
    Operator& op = log_in();
    CompanySettings settings = saved();
    settings.cosystitle = CodePage::big5().encode(u"華興貿易");
    Folder company{installation.demo()};
    put_settings(company, settings);
    op.choose("31").click("cmdBIG2GB").answer(msg_yes).take_message();
    // Cancelling does not undo the conversion, which has already reached the company list. The
    // title is read as GB because its bytes are now in that code page.
    op.click("cmdCancel");
    RootTables root{installation.path()};
    EXPECT_EQ(rows_of(root.comp_sys(), {"cname"}, CodePage::gb()).front(), "华兴贸易");
}

// The name shown is the company's, and is converted with it: saved with a change of language, it reads
// the same afterwards.
TEST_F(Parameters, TheNameShownIsConvertedWithTheCompany) {
    language = Language::traditional;
    Operator& op = log_in().choose("31").fill("txtSysTitle", "華興貿易").click("cmdOK");
    op.choose("31").click("cmdBIG2GB").answer(msg_yes).take_message();
    pick(turn_to(op, 3), "opgLanguage", 3).click("cmdOK");
    ASSERT_EQ(op.screen(), "");

    RootTables root{installation.path()};
    EXPECT_EQ(chk_root_mem(root, [](const QString&) { return false; }).sys_title,
              CodePage::gb().encode(u"华兴贸易"));
    EXPECT_EQ(app().title(), "华兴贸易");
    EXPECT_EQ(op.choose("31").text("txtSysTitle"), "华兴贸易");
}

/// Another copy saves the company's file, as the company list's edit or its own parameters do.
void saved_by_another_copy(const Path& company, const std::function<void(CompanySettings&)>& change) {
    // The change is made in a process of its own, which shares none of the settings this one holds
    // in memory.
    SecondProcess other_copy{[&] {
        Folder own{company};
        CompanySettings settings = saved_settings(company);
        change(settings);
        put_settings(own, settings);
    }};
    // A failed ASSERT leaves just this function, and the calling test goes on.
    ASSERT_EQ(other_copy.wait(), Ending::completed);
}

TEST_F(Parameters, OpenWithWhatTheCompanysFileHoldsThoughThisCopyReadItEarlier) {
    Operator& op = log_in();
    saved_by_another_copy(installation.demo(), [](CompanySettings& settings) {
        settings.cosyssdate = settings.cosysfysd = {2026, 4, 1};
        settings.cosysedate = {2027, 3, 31};
        settings.cosysconame = "Merivane (Holdings) Limited";
    });
    turn_to(op.choose("31"), 4);
    EXPECT_EQ(op.text("txtStartDate"), "01/04/2026");
    EXPECT_EQ(op.text("txtEndDate"), "31/03/2027");
    turn_to(op, 5);
    EXPECT_EQ(op.text("txtCoSysCoName"), "Merivane (Holdings) Limited");
    // Just the contact is changed here. The other copy's dates and name must survive the save,
    // which must not be refused for a change made before the screen was opened.
    op.fill("txtCoSysCoContact", "Ann").click("cmdOK");
    EXPECT_EQ(op.message(), "");
    EXPECT_EQ(op.screen(), "");
    EXPECT_EQ(saved().cosysedate, (Date{2027, 3, 31}));
    EXPECT_EQ(saved().cosysconame, "Merivane (Holdings) Limited");
    EXPECT_EQ(saved().cosyscocontact, "Ann");
    EXPECT_EQ(app().company.cosysedate, (Date{2027, 3, 31}));
}

// Whatever the screen's own writes, its save never writes over what another copy saved while it was open.
TEST_F(Parameters, ASaveConversionOrWideningAfterAnotherCopysSaveWritesNothing) {
    constexpr auto refusal =
        "Another user has changed or deleted the company parameters, your change has not "
        "been saved ! Please make it again.";
    const auto other_name = [](CompanySettings& settings) { settings.cosysconame = "Another name"; };
    // Each entry is one way in which the screen writes to the company's files. A std::map goes by
    // key, so the conversion runs first, then the save, then the widening.
    const std::map<std::string, std::function<void(Operator&)>> writes{
        {"save", [](Operator& op) { turn_to(op, 5).fill("txtCoSysCoName", "Mine").click("cmdOK"); }},
        {"conversion", [](Operator& op) { op.click("cmdBIG2GB").answer(msg_yes); }},
        {"widening",
         [](Operator& op) { op.click("cmdAlter").press(Qt::Key_Up).type("\t\t41").click("cmdOK"); }},
    };
    Operator& op = log_in();
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        op.choose("31");
        saved_by_another_copy(installation.demo(), other_name);
        // Taken after the other copy's save, so any difference later would come from the refused
        // write.
        const std::string before = state_of_files(installation.demo());
        write(op);
        EXPECT_EQ(op.take_message(), refusal);
        EXPECT_EQ(op.screen(), "");
        EXPECT_EQ(state_of_files(installation.demo()), before);
        EXPECT_EQ(app().company.cosysconame, "Another name");
        EXPECT_EQ(turn_to(op.choose("31"), 5).text("txtCoSysCoName"), "Another name");
        op.click("cmdCancel");
        // Puts the first name back, so that the next pass again meets a real change by the other
        // copy.
        saved_by_another_copy(installation.demo(),
                              [](CompanySettings& settings) { settings.cosysconame = "Merivane Limited"; });
    }
}

TEST_F(Parameters, AMissingCodeTableIsAskedForAndTheConversionGoesOn) {
    language = Language::traditional;
    const ScratchFolder aside;
    rename_file(installation.path() / "BIG5.DBF", aside / "BIG5.DBF");
    Operator& op = turn_to(log_in().choose("31"), 5).fill("txtCoSysCoName", "華興貿易").click("cmdOK");
    // The missing table is asked for before the question about converting, so nothing has been
    // changed if the operator gives up here.
    turn_to(op.choose("31"), 5).click("cmdBIG2GB");
    ASSERT_EQ(op.screen(), "QFileDialog");
    op.pick_file(aside / "BIG5.DBF");
    EXPECT_EQ(op.message(), "注意：這間公司的所有資料將會轉換至簡體字內碼，確定轉換嗎？");
    EXPECT_EQ(op.answer(msg_yes).take_message(), "完成！");
    EXPECT_EQ(saved().cosysconame, CodePage::gb().encode(u"华兴贸易"));

    // A damaged code table is told of, and the run goes on.
    const Path gb = installation.path() / "GB.DBF";
    // Overwrites four bytes near the end of the file and leaves its size as it was.
    File{gb, File::update}.write_at(std::filesystem::file_size(gb) - 5, "oops");
    EXPECT_TRUE(op.click("cmdGB2BIG").take_message().startsWith("無法寫入資料"));

    // The picked table is read from there again; giving up on the other one ends the run.
    rename_file(gb, aside / "GB.DBF");
    op.click("cmdGB2BIG");
    ASSERT_EQ(op.screen(), "QFileDialog");
    EXPECT_EQ(QApplication::activeModalWidget()->windowTitle(), "Select a DBF: GB.DBF");
    op.press(Qt::Key_Escape);
    EXPECT_EQ(op.take_exit_code(), 1);
    EXPECT_EQ(op.message(), "");
}

TEST_P(Gallery, AnEmptyFinancialYearStartRefused) {
    Operator& op = turn_to(log_in().choose("31"), 4).fill("txtFYSD", "");
    // Goes to page 1 first, so the picture shows the screen turned back to the date's page by the
    // refusal.
    turn_to(op, 1).click("cmdOK");
    photograph("gl_comem_year_start");
    EXPECT_EQ(english_in(op.take_message(), language), "");
}

TEST_P(Gallery, Parameters) {
    Operator& op = log_in().choose("31");
    // Pages are taken in order, so after the first each turn is a single Ctrl+Tab.
    for (int page = 1; page <= 6; ++page) {
        turn_to(op, page);
        photograph("gl_comem-page" + std::to_string(page));
    }
    op.click("cmdAlter");
    photograph("gl_chgst");
}

} // namespace
} // namespace tavo
