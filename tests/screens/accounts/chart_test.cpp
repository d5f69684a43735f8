// The chart of accounts, the code tables and their dialogs.
#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/code_tables.h"
#include "accounts/screens/gl_addac.h"
#include "accounts/screens/gl_addjc.h"
#include "dorvanix/dialogs/cpoplist.h"
#include "dorvanix/dialogs/preview.h"
#include "driver/screen_test.h"
#include "support/gallery.h"
#include "support/second_process.h"

#include <QWindow>

namespace tavo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Fixture for the chart of accounts and code table tests. The helpers read the tables back through
// books() as text rows, so a test can compare what a screen shows with what was really written.
// Columns are joined by bars, and an empty column leaves its bar: X100|Float|CA|T|CASH| has no
// group3.
class ChartScreens : public ScreenTest {
protected:
    std::vector<std::string> accounts() {
        return rows_of(books().chtacc(),
                       {"acc_no", "acc_name", "acc_type", "ctrl_docno", "group1", "group3"});
    }
    // No column list is given here, so a row holds code, name and number, as in IV|Invoices|0.
    std::vector<std::string> journal() { return rows_of(books().journal()); }

    /// By a real second process, as another operator saves it.
    void renamed_by_another_copy() {
        // The process opens its own Books on the same demo data and passes the row it has just
        // read to the save, so its own change is accepted. The screen under test still holds the
        // row from before.
        SecondProcess other_copy{[&] {
            Books own{installation.demo()};
            const std::optional<ShownAccount> shown = read_account(own, "1210");
            Account renamed = shown.value().account;
            renamed.acc_name = "Aldercombe Home Stores A";
            ASSERT_FALSE(save_changed_account(own, renamed, shown->row));
        }};
        // Waiting here makes sure the rename is on disk before the test types on.
        ASSERT_EQ(other_copy.wait(), Ending::completed);
    }

    /// A look-up list of that table, as any screen may open it.
    Operator& open_list(const std::string& table, const std::string& key) {
        // The table name and key are copied into the action, because the list is still open, and
        // still using them, after this function has returned to the test.
        return operator_->run([=, this] {
            const auto one_row = [&] {
                ResultSet rows;
                const TextColumn code = rows.text("code", 8);
                rows.add().set(code, key);
                return rows;
            };
            // The table name is what ties the list to a code screen: with chtacc its Add and Edit
            // buttons lead to the chart, with journal to the journal codes.
            pick_from(app(), {.query = one_row, .widths = {100}, .table = table}, app().desktop);
        });
    }
};

TEST_F(ChartScreens, AddsChangesAndDeletesAnAccountByKeyboard) {
    Operator& op = log_in().choose("14");
    // An open screen can not be chosen a second time from the menu.
    EXPECT_FALSE(op.can_choose("14"));
    EXPECT_FALSE(op.is_enabled("btnKey"));
    op.type("x100\n\n");
    EXPECT_EQ(op.focused(), "txtAccName");
    // F9 must refuse an account without a type and put the focus on the missing field, leaving the
    // rest as typed.
    op.type("Float\n\t").press(Qt::Key_F9);
    EXPECT_EQ(op.take_message(), "Acc. Type must be inputted");
    EXPECT_EQ(op.focused(), "cboAccType");
    EXPECT_FALSE(op.is_enabled("btnKey"));
    // The blank ticks the box behind ctrl_docno, which is the T in the row checked below. Tests
    // that leave the box alone get F.
    op.type("ca\n \n\t");
    EXPECT_EQ(op.text("disTypeDes"), "Current Assets");
    EXPECT_EQ(op.focused(), "cboGroup1");
    // F9 comes without an Enter, so the part typed in the open field has to count: cas is enough
    // to find CASH.
    op.type("cas").press(Qt::Key_F9);
    EXPECT_EQ(op.notice(), "Save completed !");
    EXPECT_THAT(accounts(), Contains("X100|Float|CA|T|CASH|"));

    // F6 is pressed while the account has unsaved changes and must not delete it. The row is still
    // there after F9, with the new name and with the group that Delete cleared.
    op.type("X100\nTill\n\n\n").press(Qt::Key_Delete).press(Qt::Key_F6).press(Qt::Key_F9);
    EXPECT_THAT(accounts(), Contains("X100|Till|CA|T||"));

    op.type("X100\n").press(Qt::Key_F6);
    // Taking the message is no consent, so the account survives the first F6. Only the second one,
    // answered with y, deletes it.
    EXPECT_EQ(op.take_message(), "Do you really want to delete : X100 [ Till  ] ?");
    op.press(Qt::Key_F6).type("y");
    EXPECT_THAT(accounts(), Not(Contains(StartsWith("X100"))));
    // No account is shown after the delete, so Esc closes the screen without asking. With an
    // account shown it asks first, as LeavingAsksAndStaysWhenTheSaveIsRefused checks.
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

// The screen keeps the row as it read it, and a save goes through only while the stored row still
// matches. This covers a row that was changed elsewhere and then one that was given another
// number.
TEST_F(ChartScreens, ASaveOverAnotherCopysChangeWritesNothingAndShowsTheAccountAsItStands) {
    Operator& op = log_in().choose("14");
    op.type("1210\n");
    EXPECT_EQ(op.text("txtAccName"), "Aldercombe Home Stores");
    renamed_by_another_copy();

    op.type("Aldercombe Home Stores B").press(Qt::Key_F9);
    EXPECT_EQ(op.take_message(), "Another user has changed or deleted A/C No. 1210, your change has not been "
                                 "saved ! Please make it again.");
    EXPECT_EQ(op.text("txtAccName"), "Aldercombe Home Stores A");
    EXPECT_THAT(accounts(), Contains("1210|Aldercombe Home Stores A|CA|T|DEBTORS|CUSTOMER"));

    // The refusal has shown the account afresh and taken the stored row as the new base, so the
    // same typing is now accepted.
    op.type("Aldercombe Home Stores B").press(Qt::Key_F9);
    EXPECT_EQ(op.notice(), "Save completed !");
    // A change has to replace the row. A second row for 1210 would pass the next check but not
    // this one.
    EXPECT_THAT(accounts(), Contains(StartsWith("1210|")).Times(1));
    EXPECT_THAT(accounts(), Contains("1210|Aldercombe Home Stores B|CA|T|DEBTORS|CUSTOMER"));

    // Given another number meanwhile, it is offered as a new account.
    op.type("1210\n");
    {
        Books other{installation.demo()};
        AsRead any;
        // Success is the false value here, as with the other calls that write to the books in
        // these tests. A default AsRead is passed, with no row read beforehand.
        ASSERT_FALSE(renumber_account(other, "1210", "1211", any));
    }
    op.type("Aldercombe").press(Qt::Key_F9);
    EXPECT_THAT(op.take_message().toStdString(), HasSubstr("A/C No. 1210,"));
    // 1210 no longer exists, so there is nothing to show again. The name is emptied, and the
    // refused save must not bring 1210 back beside 1211.
    EXPECT_EQ(op.text("txtAccName"), "");
    EXPECT_THAT(accounts(), Not(Contains(StartsWith("1210|"))));
    EXPECT_THAT(accounts(), Contains("1211|Aldercombe Home Stores B|CA|T|DEBTORS|CUSTOMER"));
}

TEST_F(ChartScreens, EditDropsTheKeysTypedAheadOfIt) {
    Operator& op = log_in().choose("14");
    // The stamp of a key that the operator has typed, for one typed ahead of the program.
    struct LastKey : QObject {
        // Holds the time stamp of the latest key press that passed through the application.
        ulong stamp = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                stamp = static_cast<QKeyEvent*>(event)->timestamp();
            // Returning false lets the key go on to its widget, so watching does not change what
            // it does.
            return false;
        }
    } last_key;
    qApp->installEventFilter(&last_key);
    // Home does no harm on this screen and gives the filter a real stamp to record.
    op.press(Qt::Key_Home);
    qApp->removeEventFilter(&last_key);

    // Taken up by the window that has the keyboard once the list is up, as a key from the window system.
    const auto down_typed_ahead = [stamp = last_key.stamp - 10] {
        QKeyEvent down{QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier};
        // The stamp lies 10 before that of the last real key, so this key counts as typed before
        // the button was clicked, although it is delivered afterwards.
        down.setTimestamp(stamp);
        // Sending it to the window rather than to a widget leaves it to Qt to find the receiver,
        // by the same way as a real key.
        QCoreApplication::sendEvent(QApplication::focusWidget()->window()->windowHandle(), &down);
    };
    op.run([&] {
        // The timer is set before the click, but it can fire only when events are processed again,
        // which is when the click has opened the list.
        QTimer::singleShot(0, down_typed_ahead);
        op.control<QPushButton>("btnEdit").click();
    });
    // Enter takes the row that is marked in the list. With Down dropped that is still the first
    // one, 1010.
    EXPECT_EQ(op.type("\n").text("txtAccNo"), "1010") << "Down would have gone to the next account";
}

// Use of an account is checked twice: when it is shown, for the button, and again after the
// operator has said yes. The voucher is added between these two moments, while the question is
// open.
TEST_F(ChartScreens, AnAccountInUseIsNotDeletedThoughItWasFreeWhenShown) {
    Operator& op = log_in().choose("14");
    add_accounts(books(), {{"X1", "Free", "CA"}});
    // 1110 already has vouchers, so its button is off from the start. X1 has none yet, so F6 gets
    // as far as the question.
    EXPECT_FALSE(op.type("1110\n").is_enabled("btnDelete"));
    op.click("btnInsert").type("X1\n").press(Qt::Key_F6);
    Books other{installation.demo()};
    add_vouchers(other, {{{"JV", 900}, {2024, 5, 1}, {{"X1", 1_money}, {"1110", -1_money}}}});
    EXPECT_EQ(op.answer(msg_yes).take_message(), "A voucher now uses this account, you can not delete it !");
    // The refusal also brings the button up to date, since X1 is now in use.
    EXPECT_FALSE(op.is_enabled("btnDelete"));
}

TEST_F(ChartScreens, LeavingAsksAndStaysWhenTheSaveIsRefused) {
    Operator& op = log_in().choose("14");
    op.type("1130\n").press(Qt::Key_Escape);
    EXPECT_EQ(op.take_message(), app().catalogue.msg_exit_now);
    EXPECT_EQ(op.focused(), "txtAccNo");

    // Cancel returns to the screen, while yes tries to save first. That save is refused for the
    // missing type, so the screen must stay open with the typed name.
    op.type("X1\nNo type").click("btnClose").answer(msg_cancel).click("btnClose").answer(msg_yes);
    EXPECT_EQ(op.take_message(), "Acc. Type must be inputted");
    EXPECT_EQ(op.text("txtAccName"), "No type");
    // The focus was left on the type, so fa lands there. The save then succeeds and the screen
    // closes.
    EXPECT_EQ(op.type("fa").click("btnClose").answer(msg_yes).screen(), "");
    EXPECT_THAT(accounts(), Contains("X1|No type|FA|F||"));
}

TEST_F(ChartScreens, AGroupChosenWithTheMouseIsAChangeAndLostCodesAreKept) {
    Operator& op = log_in().choose("14");
    // ODD and LOST are codes that the screen can not find in its lists. Saving another field must
    // write them back as they were and not blank them.
    add_accounts(books(), {{"0", "Odd", "ODD", false, "LOST"}});
    op.type("\n");
    // The number 0 sorts before the demo's accounts, which puts this one at the top of the list.
    EXPECT_EQ(op.grid("lstPopupList").first(), "0|Odd||LOST||");
    // The group is picked after a mouse click, and this alone has to switch Save on.
    op.type("\n").click("cboGroup3").type("b\n").click("btnSave");
    EXPECT_THAT(accounts(), Contains("0|Odd|ODD|F|LOST|BANK"));
}

TEST_F(ChartScreens, ConvertRenumbersAndKeepsUnsavedChanges) {
    Operator& op = log_in().choose("14");
    // Taken before the renumbering, to show at the end that the postings of 1110 have moved to B1
    // with the account.
    const Money balance = balance_of(books(), "1110");
    op.type("1110\nMain bank").click("btnKey").type("1120\n");
    EXPECT_EQ(op.take_message(), "This Master Key already exists. Please enter a NEW one.");
    // The first attempt was refused because 1120 exists. The dialog is cancelled and opened anew,
    // and b1 is stored as B1.
    op.click("cmdCancel").click("btnKey").type("b1\n");
    EXPECT_EQ(op.take_message(), "System change a/c no. success, data has been saved! ");
    // The convert writes the new number only. The name typed before it is still unsaved and needs
    // this F9.
    op.press(Qt::Key_F9);
    EXPECT_THAT(accounts(), Contains("B1|Main bank|CA|F|CASH|BANK"));
    EXPECT_THAT(accounts(), Not(Contains(StartsWith("1110"))));
    EXPECT_EQ(balance_of(books(), "B1"), balance);
}

/// Another copy renames 1210 while this screen shows it, before the screen gives it a new number.
class ConvertAfterARename : public ChartScreens {
protected:
    Operator& shown_and_renamed_elsewhere() {
        Operator& op = log_in().choose("14").type("1210\n");
        // The old name must be on the screen before the other copy saves, or there would be no
        // stale account to test with.
        EXPECT_EQ(op.text("txtAccName"), "Aldercombe Home Stores");
        renamed_by_another_copy();
        return op;
    }
};

TEST_F(ConvertAfterARename, TheScreenThenShowsTheAccountAsItStands) {
    Operator& op = shown_and_renamed_elsewhere();
    // Nothing has been typed, so after the renumbering the screen can read the account again and
    // show the other copy's name. The save further down is then based on the current row and is
    // accepted.
    op.click("btnKey").type("1211\n");
    EXPECT_EQ(op.take_message(), "System change a/c no. success, data has been saved! ");
    EXPECT_EQ(op.text("txtAccNo"), "1211");
    EXPECT_EQ(op.text("txtAccName"), "Aldercombe Home Stores A");

    op.type(" Ltd").press(Qt::Key_F9);
    EXPECT_EQ(op.notice(), "Save completed !");
    EXPECT_THAT(accounts(), Contains("1211|Aldercombe Home Stores A Ltd|CA|T|DEBTORS|CUSTOMER"));
}

TEST_F(ConvertAfterARename, ChangesTypedBeforeItAreNotSavedOverTheRename) {
    Operator& op = shown_and_renamed_elsewhere();
    // The same convert, now with unsaved typing. The screen keeps the text and also keeps the
    // older row as its base, so the F9 that follows is refused instead of overwriting the rename.
    op.type("Aldercombe B").click("btnKey").type("1211\n");
    EXPECT_EQ(op.take_message(), "System change a/c no. success, data has been saved! ");
    EXPECT_EQ(op.text("txtAccName"), "Aldercombe B") << "what was typed stays unsaved";

    op.press(Qt::Key_F9);
    EXPECT_EQ(op.take_message(), "Another user has changed or deleted A/C No. 1211, your change has not been "
                                 "saved ! Please make it again.");
    EXPECT_EQ(op.text("txtAccName"), "Aldercombe Home Stores A");
    EXPECT_THAT(accounts(), Contains("1211|Aldercombe Home Stores A|CA|T|DEBTORS|CUSTOMER"));
    EXPECT_THAT(accounts(), Not(Contains(StartsWith("1210|"))));
}

// The number on the screen is gone by the time of the convert. The message has to name the old
// number, 1210, the screen is emptied, and no 1211 may appear.
TEST_F(ChartScreens, AConvertOfAnAccountThatAnotherCopyRenumberedNamesIt) {
    Operator& op = log_in().choose("14").type("1210\n");
    SecondProcess other_copy{[&] {
        Books own{installation.demo()};
        AsRead any;
        ASSERT_FALSE(renumber_account(own, "1210", "1212", any));
    }};
    ASSERT_EQ(other_copy.wait(), Ending::completed);
    op.click("btnKey").type("1211\n");
    EXPECT_EQ(op.take_message(), "Another user has removed or converted A/C No. 1210 !");
    EXPECT_EQ(op.text("txtAccName"), "");
    EXPECT_THAT(accounts(), Contains(StartsWith("1212|Aldercombe Home Stores|")));
    EXPECT_THAT(accounts(), Not(Contains(StartsWith("1211|"))));
}

TEST_F(ChartScreens, PrintsARangeOfTheChart) {
    Operator& op = log_in().choose("14").type("1130\n").press(Qt::Key_F7);
    // The first two entries are the ends of the range, and both ends are printed.
    op.type("1130\n1210\n\n\n");
    EXPECT_THAT(op.preview_text(), HasSubstr("A/C No.: 1130 ~ 1210|"));
    // EndsWith also proves that no account after 1210 is printed. Empty cells leave no bar in the
    // preview text, so the two lines differ in length, and a ticked box prints as Y.
    EXPECT_THAT(
        op.preview_text(),
        testing::EndsWith("1130|Petty cash|CA|Current Assets|CASH|OFFICE\n"
                          "1210|Aldercombe Home Stores|CA|Current Assets|Y|DEBTORS|WHOLESALE|CUSTOMER\n"));
    op.press(Qt::Key_Escape, 2);
    EXPECT_EQ(op.screen(), "frmACCupd");
    EXPECT_EQ(op.focused(), "txtAccName");
}

TEST_F(ChartScreens, QuickAddsWriteOnlyWhatIsComplete) {
    std::vector<bool> results;
    // A result is added only when the dialog has closed. A refused save keeps the dialog open and
    // so adds nothing to the list.
    const Action add_account = [&] { results.push_back(gl_addac(app(), "X1")); };
    // The code comes padded with blanks, as from a fixed-width field, and is stored as NEW.
    const Action add_journal_code = [&] { results.push_back(gl_addjc(app(), "NEW   ")); };
    Operator& op = log_in().press(Qt::Key_Escape, 2);

    op.run(add_account).press(Qt::Key_Escape).run(add_account).press(Qt::ALT | Qt::Key_S);
    EXPECT_EQ(op.take_message(), "Acc. Name must be inputted");
    // The empty type list drops down by itself, and Esc closes only that.
    op.type(" Tools\n").press(Qt::Key_Escape).type(" fa\n\n");
    EXPECT_EQ(op.focused(), "cboGroup1");
    op.press(Qt::Key_Escape).type("\n\n");
    EXPECT_EQ(accounts().back(), "X1|Tools|FA|F||");

    // A name of blanks only is refused like an empty one. A blank in front of other text is kept
    // here, so the name is stored as " Novel".
    op.run(add_journal_code).press(Qt::Key_Escape).run(add_journal_code).type(" \n\n");
    EXPECT_EQ(op.take_message(), " Please enter the Journal Name !");
    op.type(" Novel\n\n");
    EXPECT_EQ(journal().back(), "NEW| Novel|0");
    // One result for each of the four runs, in order: both actions give false when left with Esc
    // and true once saved.
    EXPECT_EQ(results, (std::vector{false, true, false, true}));
}

TEST_F(ChartScreens, ALookUpListAddsAndEditsCodes) {
    Operator& op = log_in().press(Qt::Key_Escape, 2);
    // F7 and Esc open and leave the print dialog above the account, which must then still take the
    // typing and the save.
    open_list("chtacc", "1130").click("cmdEdit").press(Qt::Key_F7).press(Qt::Key_Escape);
    op.type("Tin").press(Qt::Key_F9).press(Qt::Key_Escape);
    EXPECT_THAT(accounts(), Contains(StartsWith("1130|Tin|")));
    EXPECT_EQ(op.screen(), "cpoplist");
    op.press(Qt::Key_Escape);

    open_list("journal", "JV").click("cmdEdit").type("Sundries\n\n").click("cmdAdd").click("cmdOK");
    EXPECT_THAT(journal(), Contains(StartsWith("JV|Sundries|")));
    EXPECT_EQ(op.take_message(), "You must input the journal code!");
    // The code is compared in capitals, so jv meets the stored JV.
    EXPECT_EQ(op.type("jv\n").take_message(), "Duplication Journal Code, Correct it!");
    EXPECT_EQ(op.type("iv\n\n\n").take_message(), "You must input the journal name!");
    op.type("Invoices\n\n");
    EXPECT_EQ(journal().back(), "IV|Invoices|0");
}

// Both buttons follow the right to the screen behind the table: 14 for the chart and 15 for the
// journal codes. The loops try each clerk with each table.
TEST_F(ChartScreens, ALookUpListNeedsTheRightOfEachCodeScreen) {
    add_clerk("A", {"1", "14"});
    add_clerk("B", {"1", "15"});
    Operator& op = log_in("A", "").press(Qt::Key_Escape, 2);
    for (const std::string user : {"A", "B"}) {
        // The user is switched without a new log in, so the list has to ask for the right when it
        // opens.
        app().user.gcuserid = user;
        for (const auto& [table, holder] : {std::pair{"chtacc", "A"}, {"journal", "B"}}) {
            open_list(table, "1");
            EXPECT_EQ(op.is_enabled("cmdAdd"), user == holder) << user << table;
            EXPECT_EQ(op.is_enabled("cmdEdit"), user == holder) << user << table;
            op.press(Qt::Key_Escape);
        }
    }
}

TEST_F(ChartScreens, ARenameOverAnotherCopysRenameOfTheCodeWritesNothing) {
    Operator& op = log_in().choose("15");
    op.click("cmdEdit");
    EXPECT_EQ(op.text("txtCode"), "JV");
    {
        Books other{installation.demo()};
        // The row is read within the same call, so this rename rests on the current state and
        // succeeds. The dialog, open since before, now holds an outdated row.
        ASSERT_FALSE(
            rename_code(other, journal_codes, "JV", "Theirs", read_code(other, journal_codes, "JV")->row));
    }
    op.type("Mine\n\n");
    EXPECT_EQ(op.take_message(),
              "Another user has changed or deleted Journal Code JV, your change has not been "
              "saved ! Please make it again.");
    // The refusal brings both the open dialog and the list behind it up to the stored name.
    EXPECT_EQ(op.text("txtName"), "Theirs");
    EXPECT_THAT(op.grid("grdBrow3List")[0].toStdString(), StartsWith("JV|Theirs|"));
    EXPECT_THAT(journal(), Contains(StartsWith("JV|Theirs|")));
}

TEST_F(ChartScreens, ADeleteOfACodeThatAnotherCopyHasRenamedSinceWritesNothing) {
    Operator& op = log_in().choose("15");
    op.click("cmdAdd").type("mv\nMinor\n\n");
    ASSERT_EQ(op.grid("grdBrow3List")[1], "MV|Minor|0");
    {
        Books other{installation.demo()};
        ASSERT_FALSE(
            rename_code(other, journal_codes, "MV", "Theirs", read_code(other, journal_codes, "MV")->row));
    }
    // The refusal comes straight away, without the question whether to delete, because the row
    // differs from the one in the list.
    EXPECT_EQ(op.click("cmdDelete").take_message(),
              "Another user has changed or deleted Journal Code MV, your change has not been saved ! Please "
              "make it again.");
    EXPECT_EQ(op.grid("grdBrow3List")[1], "MV|Theirs|0");
    EXPECT_THAT(journal(), Contains(StartsWith("MV|Theirs|")));
}

TEST_F(ChartScreens, KeepsJournalCodes) {
    Operator& op = log_in().choose("15");
    EXPECT_FALSE(op.can_choose("15"));
    // JV is used by vouchers, so it can not be deleted and no question is asked.
    EXPECT_EQ(op.click("cmdDelete").take_message(), "Transaction in this record, you can not delete it !");
    // The x in the number is not taken, so 4x1 becomes 41. After the refusal for the duplicate
    // code, the name and the number stay for the next attempt with mv.
    op.click("cmdAdd").type("jv\nMinor\n4x1\n");
    EXPECT_EQ(op.take_message(), "The record is duplicated, please amend !Journal CodeJV");
    op.type("mv\n\n\n");
    EXPECT_EQ(op.grid("grdBrow3List")[1], "MV|Minor|41");

    // The first edit is saved and the second is left with Esc. Major therefore has to be the name
    // that remains.
    op.click("cmdEdit").type("Major\n\n").click("cmdEdit").type("Dropped").press(Qt::Key_Escape);
    // An entry without a code writes nothing, so MV is still the last row.
    op.click("cmdAdd").type("\nNo code\n\n");
    EXPECT_EQ(journal().back(), "MV|Major|41");
    EXPECT_EQ(op.click("cmdDelete").message(), "Do you really want to delete : MV {Major}");
    op.answer(msg_yes).click("cmdEdit");
    // After the delete the mark moves to the code that followed MV.
    EXPECT_EQ(op.text("txtCode"), "PU");
    EXPECT_EQ(op.press(Qt::Key_Escape, 2).screen(), "");
}

TEST_F(ChartScreens, AnEmptyCodeTableClosesAndAccountTypesOnlyPrint) {
    empty_the_demo();
    Operator& op = log_in().choose("172");
    EXPECT_EQ(op.click("cmdEdit").click("cmdDelete").click("cmdPrint").take_message(), "No record found !");
    // An empty table goes straight back to a closed screen when the adding of its first code is
    // cancelled.
    EXPECT_EQ(op.click("cmdAdd").click("cmdCancel").screen(), "");
    op.choose("172").click("cmdAdd").type("shop\nShop\nA1\n");
    EXPECT_EQ(op.grid("grdBrow3List"), QStringList{"SHOP|Shop|A1"});
    // Deleting the only code leaves the table empty again, which also closes the screen.
    EXPECT_EQ(op.click("cmdDelete").answer(msg_yes).screen(), "");

    op.choose("16");
    // The account types can only be printed here, and they are still present after the demo has
    // been emptied.
    EXPECT_FALSE(op.is_enabled("cmdAdd") || op.is_enabled("cmdEdit") || op.is_enabled("cmdDelete"));
    EXPECT_THAT(op.click("cmdPrint").preview_text(),
                HasSubstr("A/C Type|Type Name|Type No.\nFA|Fixed Assets|110\nINVEST|"));
}

} // namespace

TEST_P(Gallery, ChartAndCodes) {
    Operator& op = log_in().choose("14").type("1210\n");
    photograph("gl_acupd");
    op.click("cboAccType");
    // The drop-down is a window of its own, so it is photographed separately from the screen.
    photograph("gl_acupd_types", *QApplication::activePopupWidget());
    op.press(Qt::Key_Escape).click("btnKey");
    photograph("gl_change_key");
    op.click("cmdCancel").press(Qt::Key_F7);
    photograph("gl_acprn");
    op.click("cmdOK").type("\n");
    // The cast to a reference throws if the form in front is not a preview, so a wrong form fails
    // the test instead of filling the gallery.
    add_to_gallery(dynamic_cast<Preview&>(op.form()).pages, "gl_acprn", language);
    op.press(Qt::Key_Escape, 2).click("btnClose").choose("16").click("cmdPrint");
    add_to_gallery(dynamic_cast<Preview&>(op.form()).pages, "brow3lst", language);
    op.press(Qt::Key_Escape, 2).choose("15").click("cmdEdit");
    photograph("brow3lst");
    // Opened directly through the table of code screens, without a look-up list in between.
    op.run([this] { app().code_screens.at("journal").open("JV"); });
    photograph("gl_updjc");
    op.press(Qt::Key_Escape).run([this] { gl_addjc(app(), "NEW"); });
    photograph("gl_addjc");
    op.press(Qt::Key_Escape).run([this] { gl_addac(app(), "9999"); });
    photograph("gl_addac");
}

} // namespace tavo
