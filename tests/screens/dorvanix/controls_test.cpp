/*
 * Drives the shared boxes, grids and dialogs with simulated keys and clicks, then checks what they
 * show, what they hold and where the focus goes. Two small forms defined here carry the boxes, and
 * helpers open one of them and find the pixel that belongs to a cursor position. Steps act on
 * whatever has the focus, so each one depends on where the step before it left off, and the tables
 * of cases run through one open form. A modal dialog is started inside op.run, which comes back
 * while the dialog is still open, so the next keys go to that dialog.
 */
#include "accounts/rules/voucher_templates.h"
#include "accounts/screens/line_grid.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/dialogs/frm_progress.h"
#include "dorvanix/dialogs/input_value.h"
#include "dorvanix/dialogs/login.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/forms/report_screen.h"
#include "driver/screen_test.h"

#include <QDeadlineTimer>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <fstream>

namespace tavo {
namespace {

using testing::ElementsAre;

// Holds one box of each kind. Several tests count on the order of the boxes: a full txtCode passes
// on to txtAmount, a full txtDate passes to txtstartacc and not to cmdDate, and Shift+Tab from
// txtText comes round to cboKind.
class AllBoxes : public baseform {
public:
    explicit AllBoxes(App& app) : baseform(app, "AllBoxes", "Boxes") {
        // Records every attempt to leave, also one that is then refused. Returning false for a
        // negative amount keeps the focus in the box, so -1,234.56 holds the operator there and
        // 7.00 lets him go.
        txtAmount.on_leave = [this](LeftBy how) {
            left_by.push_back(how);
            return !txtAmount.value().is_negative();
        };
        cmdDoc.on_click = [this] { look_start_document(txtText); };
        body(Down{txtText, txtCode, txtAmount, Across{txtDate, cmdDate}, accounts.start(), accounts.end(),
                  cmdDoc, cboKind});
    }

    // Declared before the boxes, so it is destroyed after them and on_leave can write to it for as
    // long as txtAmount exists.
    std::vector<LeftBy> left_by;
    ctextbox txtText{this, "txtText", 5};
    CodeBox txtCode{this, "txtCode", 4};
    AmountBox txtAmount{this, "txtAmount"};
    txtdate txtDate{this, "txtDate"};
    cmdlookupdate cmdDate{this, "cmdDate", txtDate};
    AccountRange accounts{this};
    // The mark before the D makes Alt+D the button's access key, which
    // ABoxKnowsHowItIsLeftAndMayRefuse presses.
    cbutton cmdDoc{this, "cmdDoc", "\\<Documents", "document"};
    ccombobox cboKind{this, "cboKind", 6, {"Sales", "Costs"}};
};

// The two Escapes come first, to leave what logging in has opened. If another form is in front
// afterwards, the dynamic_cast to a reference throws std::bad_cast, so the test stops here and not
// at some later check.
AllBoxes& open_boxes(Operator& op, App& app) {
    op.press(Qt::Key_Escape, 2).run([&] { open_screen<AllBoxes>(app); });
    return dynamic_cast<AllBoxes&>(op.form());
}

/// Boxes wide enough for a name, each after the one before it in the tab order, and the grid in which lines
/// are typed, with a box over its cell in hand.
class WideBoxes : public baseform {
public:
    explicit WideBoxes(App& app) : baseform(app, "WideBoxes", "Boxes") {
        design_size(1000, 500);
        grdLines.may_enter = [] { return true; };
        grdLines.set_writable(true);
        body(Down{txtFirst, txtName, txtCode, txtAmount, txtDate, grdLines});
    }

    ctextbox txtFirst{this, "txtFirst", 10};
    ctextbox txtName{this, "txtName", 30};
    CodeBox txtCode{this, "txtCode", 10};
    AmountBox txtAmount{this, "txtAmount"};
    txtdate txtDate{this, "txtDate"};
    // Must stay above grdLines: members are built in the order they are declared, and the grid is
    // given this entry in its constructor. Tests put lines into entry.lines and then call reload()
    // to have the grid show them.
    TemplateEntry entry{app.books(), app.user};
    LineGrid grdLines{this, entry, Document::voucher_template};
};

/// The point of the box at which a click puts the cursor at `position`.
QPoint at_position(QLineEdit& box, int position) {
    // Both stay at -1 when no pixel matches.
    int first = -1;
    int last = -1;
    // Tries each pixel across the middle of the box and keeps the first and last that Qt maps to
    // the position. If pixels 40 to 47 all give position 9, the click goes to 43, well away from
    // the neighbouring positions.
    for (int x = 0; x < box.width(); ++x)
        if (box.cursorPositionAt({x, box.height() / 2}) == position) {
            first = first < 0 ? x : first;
            last = x;
        }
    // EXPECT does not stop the caller: without a match the point returned has x = -1, outside the
    // box, and the checks that follow will most likely fail as well.
    EXPECT_GE(first, 0) << "no point of " << box.objectName().toStdString() << " is at " << position;
    return {(first + last) / 2, box.height() / 2};
}

} // namespace

// The limit of txtText is 5 bytes, not 5 characters. The first character is turned into its
// traditional form and takes two bytes, the second is dropped, the third makes four, and the last
// would make six. The x is the fifth byte, so the box is full and the rest of the keys land in
// txtCode.
TEST_F(ScreenTest, TextBoxesCountBytesOfTheCodePage) {
    language = Language::traditional;
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());

    op.type("許账功蓋");
    EXPECT_EQ(op.text("txtText"), "許功") << "Big5 lacks the second, and the last does not fit";
    op.type("x乙a");
    EXPECT_EQ(op.focused(), "txtCode") << "a full box passes the focus on";
    // In Big5 the typed 乙 is the bytes A4 41, and 41 is also the letter A; the second A is the
    // typed a in upper case. The literal is split because a hex escape swallows every hex digit
    // after it, so \xA4AA would be read as one number.
    EXPECT_EQ(form.txtCode.value(), "\xA4"
                                    "AA");

    // Neither byte could come from typing: the box raises a to A, and FF begins no Big5 character.
    // Enter leaves the box without an edit, so value() must give the bytes that were set and not
    // convert the shown text back.
    form.txtCode.set_value("a\xFF");
    op.type("\n");
    EXPECT_EQ(form.txtCode.value(), "a\xFF") << "what was not changed comes back byte for byte";
}

TEST_F(ScreenTest, ABoxKnowsHowItIsLeftAndMayRefuse) {
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());

    // The x and the third decimal are ignored, which leaves -1,234.56. Enter, the click and Alt+D
    // are then refused in turn, and the access key is reported as LeftBy::mouse.
    op.click("txtAmount").type("-1x234.567\n").click("txtText").press(Qt::ALT | Qt::Key_D);
    EXPECT_EQ(op.text("txtAmount"), "-1,234.56");
    EXPECT_EQ(op.focused(), "txtAmount");
    // The 7 replaces the whole refused amount, and Tab may now leave. Up comes back from txtDate
    // to txtAmount, so that Shift+Tab can leave it a second time, as LeftBy::back.
    op.type("7\t").press(Qt::Key_Up).press(Qt::SHIFT | Qt::Key_Tab);
    EXPECT_EQ(op.focused(), "txtCode");
    EXPECT_EQ(form.txtAmount.value(), 7_money);
    EXPECT_THAT(form.left_by,
                ElementsAre(LeftBy::enter, LeftBy::mouse, LeftBy::mouse, LeftBy::tab, LeftBy::back));
}

TEST_F(ScreenTest, AClickThatEntersABoxSelectsAllThatItHolds) {
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());
    form.txtText.set_value("abc");
    form.txtCode.set_value("AB12");
    form.txtDate.set_value(Date{2024, 3, 5});
    form.txtAmount.set_value(Money::from_cents(1250));

    // Typed over the whole value: into a full date box, a digit at the cursor would be refused.
    const struct {
        // txtText comes last because it is in hand when the screen opens, and a click would not
        // enter it then. The amount reads 7 and not 7.00 because its text is taken while the box
        // is still in hand.
        const char* box;
        const char* typed;
        const char* shown;
    } entered_by_click[] = {
        {"txtDate", "06042025", "06/04/2025"},
        {"txtCode", "zz", "ZZ"},
        {"txtAmount", "7", "7"},
        {"txtText", "xy", "xy"},
    };
    for (const auto& [box, typed, shown] : entered_by_click)
        EXPECT_EQ(op.click(box).type(typed).text(box), QString{shown}) << box;

    QWidget& in_hand = op.control("txtText");
    // Four pixels from the right edge lies beyond the short text, so the cursor goes to its end
    // and z is appended to xy.
    op.click(in_hand, {in_hand.width() - 4, in_hand.height() / 2}).type("z");
    EXPECT_EQ(op.text("txtText"), "xyz") << "a click in the box in hand places the cursor";
}

TEST_F(ScreenTest, AClickIntoTheBoxInHandTypesOverItUntilSomethingIsDoneInIt) {
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());
    form.txtText.set_value("abc");
    form.txtCode.set_value("AB12");
    form.txtAmount.set_value(Money::from_cents(1250));
    form.txtDate.set_value(Date{2024, 3, 5});

    // Each box is put in hand by the keys, as the screen opens, by Tab, or by the box before it filling up,
    // and then clicked as it stands.
    const struct {
        const char* box;
        // Empty where the focus is already in the right box: zzzz fills the 4 bytes of txtCode,
        // which passes the focus to txtAmount by itself, while xy and 7 leave their boxes unfilled
        // and need the Tab.
        const char* keys_before;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtText", "", "xy", "xy"},
        {"txtCode", "\t", "zzzz", "ZZZZ"},
        {"txtAmount", "", "7", "7"},
        {"txtDate", "\t", "06042025", "06/04/2025"},
    };
    // Out of txtText and back in, because its value was set after the screen had opened with the
    // focus there; entering it again by the keys selects the new value.
    op.press(Qt::SHIFT | Qt::Key_Tab).press(Qt::Key_Tab);
    for (const auto& [box, keys_before, typed, shown] : cases) {
        op.type(keys_before);
        ASSERT_EQ(op.focused(), box) << keys_before;
        EXPECT_EQ(op.click(box).type(typed).text(box), QString{shown}) << box;
    }

    // A key that changes nothing leaves the box untouched; the click that has entered a box has touched it.
    op.press(Qt::SHIFT | Qt::Key_Tab).press(Qt::Key_Shift).click("txtDate").type("07062024");
    EXPECT_EQ(op.text("txtDate"), "07/06/2024");
    QWidget& text_box = op.control("txtText");
    // The first click enters the box and selects xy; the second, in the same box, places the
    // cursor at the end, so r gives xyr and not r.
    op.click("txtText").click(text_box, {text_box.width() - 4, text_box.height() / 2}).type("r");
    EXPECT_EQ(op.text("txtText"), "xyr");
}

TEST_F(ScreenTest, ABoxInHandStaysUntouchedWhileTheOperatorIsInAnotherWindow) {
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());
    form.txtText.set_value("abc");
    form.txtDate.set_value(Date{2024, 3, 5});
    op.press(Qt::SHIFT | Qt::Key_Tab).press(Qt::Key_Tab);
    // Three Tabs lead from txtText over txtCode and txtAmount to txtDate. The xy typed in the
    // first round takes 2 of 5 bytes, so the focus is still in txtText when they are pressed.
    for (const auto& [box, keys_before, typed, shown] :
         {std::tuple{"txtText", "", "xy", "xy"}, std::tuple{"txtDate", "\t\t\t", "06042025", "06/04/2025"}}) {
        op.type(keys_before);
        ASSERT_EQ(op.focused(), box);
        QWidget elsewhere;
        op.run([&] {
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
        });
        // Coming back gives the focus to the same box. That must not count as something done in
        // it, or the click below would place the cursor and the keys would be inserted into the
        // old value.
        op.run([&] { app().desktop.activate_top_window(); });
        ASSERT_EQ(op.focused(), box);
        EXPECT_EQ(op.click(box).type(typed).text(box), QString{shown}) << box;
    }
}

TEST_F(ScreenTest, OnlyAPlainClickKeepsAllThatABoxHoldsSelected) {
    Operator& op = log_in().press(Qt::Key_Escape, 2).run([&] { open_screen<WideBoxes>(app()); });
    auto& form = dynamic_cast<WideBoxes&>(op.form());
    QTableView& grid = form.grdLines;

    // Each gesture must leave its own selection, which the typed text then replaces. In "Bank -
    // current account" a drag from 22 back to 15 takes "account", and a double click at 9 takes
    // the word "current". A Shift+click at 4 selects from the start, so "Main" replaces "Bank".
    enum Gesture { click, drag, shift_click, double_click };
    // A drag goes from `from` to `to`, a Shift+click is at `to`, and the others are at `from`. A grid's cell
    // is that of the first line.
    const struct {
        const char* box;
        Gesture gesture;
        int from;
        int to;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtName", click, 9, 0, "Cash", "Cash"},
        {"txtName", drag, 0, 4, "Main", "Main - current account"},
        {"txtName", drag, 22, 15, "fund", "Bank - current fund"},
        {"txtName", shift_click, 0, 4, "Main", "Main - current account"},
        {"txtName", double_click, 9, 0, "savings", "Bank - savings account"},
        {"txtCode", click, 2, 0, "x", "X"},
        {"txtCode", drag, 2, 4, "x", "ABXCD"},
        {"txtCode", shift_click, 0, 3, "z", "Z2CD"},
        {"txtAmount", click, 3, 0, "7", "7"},
        {"txtAmount", drag, 0, 5, "9", "9.00"},
        {"txtAmount", shift_click, 0, 5, "3", "3.00"},
        {"txtDate", click, 3, 0, "15062026", "15/06/2026"},
        {"txtDate", drag, 0, 5, "1506", "15/06/2026"},
        {"txtDate", drag, 5, 3, "07", "01/07/2026"},
        {"txtDate", shift_click, 0, 2, "15", "15/01/2026"},
        {"txtDate", double_click, 8, 0, "2027", "01/01/2027"},
        {"colAccNo", click, 2, 0, "1120", "1120"},
        {"colAccNo", drag, 2, 4, "20", "1120"},
        {"colTrDesc", click, 7, 0, "Rent", "Rent"},
        {"colTrDesc", drag, 7, 12, "bit", "Bank debit"},
        {"colTrDesc", drag, 4, 0, "Cash", "Cash deposit"},
        {"colTrDesc", shift_click, 0, 4, "Cash", "Cash deposit"},
        {"colTrDesc", double_click, 9, 0, "loan", "Bank loan"},
    };
    // The index of a name is the number of Tabs that lead to it from txtFirst, so txtDate takes
    // four.
    const QStringList tab_order{"txtFirst", "txtName", "txtCode", "txtAmount", "txtDate"};
    const QStringList cells{"colAccNo", "colTrDesc"};
    for (const auto& [name, gesture, from, to, typed, shown] : cases)
        // Put in hand by the gesture itself, or by Tab; a cell by the gesture while the next line is in hand,
        // or by Up from there.
        for (const bool by_tab : {false, true}) {
            // Going to txtFirst takes the box under test out of hand, and every value is set
            // afresh, because the round before has typed over one of them. The 125000 cents show
            // as 1,250.00, so a drag from 0 to 5 leaves .00 and typing 9 gives 9.00.
            op.click("txtFirst").run([&] {
                form.txtName.set_value("Bank - current account");
                form.txtCode.set_value("AB12CD");
                form.txtAmount.set_value(Money::from_cents(125000));
                form.txtDate.set_value(Date{2026, 1, 1});
                form.entry.lines = EntryLines{{{.acc_no = "1110", .tr_desc = "Bank deposit"},
                                               {.acc_no = "2510", .tr_desc = "Bank loan"}}};
                form.grdLines.reload();
            });
            auto& box = op.control<QLineEdit>(name);
            // The widget that gets the mouse press: the box itself, or for a cell the viewport of
            // the grid, since the edit box lies over another line when the press comes.
            QWidget* pressed = &box;
            if (cells.contains(name)) {
                // Measured with the first line's cell in hand, and pressed where it lies on the grid.
                op.click(*grid.viewport(), grid.visualRect(grid.model()->index(0, 0)).center())
                    .press(Qt::Key_Tab, static_cast<int>(cells.indexOf(name)));
                pressed = grid.viewport();
            }
            // Both points are worked out before the keys below move the edit box to the next line;
            // afterwards the box would give positions on the wrong row.
            const QPoint start = box.mapTo(pressed, at_position(box, from));
            const QPoint end = box.mapTo(pressed, at_position(box, to));
            // A count of 0 presses no key. For a cell, Down puts the next line in hand, and only
            // the by_tab round goes back Up before the gesture.
            if (cells.contains(name))
                op.press(Qt::Key_Down).press(Qt::Key_Up, by_tab ? 1 : 0);
            else
                op.press(Qt::Key_Tab, by_tab ? static_cast<int>(tab_order.indexOf(name)) : 0);
            switch (gesture) {
            case click:
                op.click(*pressed, start);
                break;
            case drag:
                op.drag(*pressed, start, end);
                break;
            case shift_click:
                op.click(*pressed, end, Qt::LeftButton, Qt::ShiftModifier);
                break;
            case double_click:
                op.double_click(*pressed, start);
                break;
            }
            EXPECT_EQ(op.type(typed).text(name), QString{shown})
                << name << ", gesture " << gesture << " from " << from << " to " << to
                << (by_tab ? ", by Tab" : "");
        }
}

TEST_F(ScreenTest, ADateIsTypedOverAtTheCursorAsInAMaskedBox) {
    Operator& op = log_in();
    AllBoxes& form = open_boxes(op, app());
    QLineEdit& box = op.control<QLineEdit>("txtDate");

    // The last digit of a full box, typed with or without a change, moves on as a full box does. Delete (⌦)
    // and Backspace (⌫) blank digits and keep the separators; a date with blanks is refused.
    const struct {
        const char* held;
        // With `selected`, the start and length given to setSelection, so 3 and 2 select the month
        // of 27/01/2026. With a length of 0 it is just the place of the cursor.
        int cursor;
        int selected;
        const char* typed;
        const char* shown;
        // Counted with the separators: 6 typed at 1 in 05/03/2024 replaces the 5, and the cursor
        // then steps over the slash to 3. A refused date ends at 10, behind its last character.
        int cursor_after;
        // True if the focus has gone on to txtstartacc, false if it is still in txtDate.
        bool moves_on;
    } cases[] = {
        {"05/03/2024", 0, 0, "1", "15/03/2024", 1, false},
        {"05/03/2024", 1, 0, "6", "06/03/2024", 3, false},
        {"05/03/2024", 2, 0, "7", "05/73/2024", 4, false},
        {"05/03/2024", 2, 0, "/", "05/03/2024", 3, false},
        {"05/03/2024", 4, 0, "/", "05/03/2024", 4, false},
        {"05/03/2024", 0, 0, "1604", "16/04/2024", 6, false},
        {"05/03/2024", 10, 0, "/", "05/03/2024", 10, false},
        {"05/03/2024", 3, 0, "x", "05/03/2024", 3, false},
        {"5/3/24", 0, 0, "6", "6/3/24", 2, false},
        {"5/3/", 4, 0, "2", "5/3/2", 5, false},
        {"05/03/2024", 10, 0, "3", "05/03/2023", 10, true},
        {"01/01/2025", 6, 0, "202", "01/01/2025", 9, false},
        {"01/01/2025", 6, 0, "2025", "01/01/2025", 10, true},
        {"01/01/2025", 9, 0, "5", "01/01/2025", 10, true},
        {"01/01/2025", 10, 0, "5", "01/01/2025", 10, true},
        {"01/01/2025", 0, 0, "01012025", "01/01/2025", 10, true},
        {"01/01/2025", 6, 0, "2026", "01/01/2026", 10, true},
        // Over the day, the month or the year.
        {"27/01/2026", 0, 2, "⌦", "  /01/2026", 0, false},
        {"27/01/2026", 0, 2, "⌫05", "05/01/2026", 3, false},
        {"27/01/2026", 3, 2, "⌦", "27/  /2026", 3, false},
        {"27/01/2026", 3, 2, "⌦03", "27/03/2026", 6, false},
        {"27/01/2026", 3, 2, "⌫11", "27/11/2026", 6, false},
        {"27/01/2026", 6, 4, "⌫", "27/01/    ", 6, false},
        {"27/01/2026", 6, 4, "⌦2027", "27/01/2027", 10, true},
        {"27/01/2026", 1, 4, "⌦", "2 /  /2026", 1, false},
        {"27/01/2026", 2, 1, "⌫", "27/01/2026", 2, false},
        // With no selection: the digit before the cursor, or after it, over a separator.
        {"27/01/2026", 2, 0, "⌫", "2 /01/2026", 1, false},
        {"27/01/2026", 3, 0, "⌫8", "28/01/2026", 3, false},
        {"27/01/2026", 3, 0, "⌫⌫⌫", "  /01/2026", 0, false},
        {"27/01/2026", 10, 0, "⌫", "27/01/202 ", 9, false},
        {"27/01/2026", 2, 0, "⌦", "27/ 1/2026", 2, false},
        {"27/01/2026", 2, 0, "⌦1", "27/11/2026", 4, false},
        {"27/01/2026", 6, 0, "⌦", "27/01/ 026", 6, false},
        {"27/01/2026", 0, 0, "⌫", "27/01/2026", 0, false},
        {"27/01/2026", 10, 0, "⌦", "27/01/2026", 10, false},
        // Wholly removed or wholly blank, the date is empty; left with blanks, it is refused.
        {"27/01/2026", 0, 10, "⌦\n", "", 0, true},
        {"27/01/2026", 10, 0, "⌫⌫⌫⌫⌫⌫⌫⌫\n", "", 0, true},
        {"27/01/2026", 2, 0, "⌫\n", "2 /01/2026", 10, false},
        {"5 3 2024", 8, 0, "\n", "05/03/2024", 10, true},
    };
    for (const auto& [held, cursor, selected, typed, shown, cursor_after, moves_on] : cases) {
        // Leaves txtDate first, so that setFocus really enters it in each round, also after a case
        // that did not move on.
        op.click("txtText");
        op.run([&] {
            // The order matters: entering a box selects all of it and setText puts the cursor at
            // the end, so the selection of the case has to be made last.
            form.txtDate.setFocus();
            box.setText(held);
            box.setSelection(cursor, selected);
        });
        // One key for each QChar. The two marks each fit a single QChar, so they can be compared
        // directly and stand for Delete and Backspace; any other character is typed as it is.
        for (const QChar key : QString{typed})
            key == u'⌦' ? op.press(Qt::Key_Delete) : key == u'⌫' ? op.press(Qt::Key_Backspace) : op.type(key);
        const std::string what = std::string{held} + " at " + std::to_string(cursor) + "+" +
                                 std::to_string(selected) + " + " + typed;
        EXPECT_EQ(box.text(), QString{shown}) << what;
        EXPECT_EQ(box.cursorPosition(), cursor_after) << what;
        EXPECT_EQ(op.focused(), QString{moves_on ? "txtstartacc" : "txtDate"}) << what;
    }

    // Retyped whole, with the same year, the date leaves the next key to the next box.
    op.run([&] { form.txtDate.set_value(Date{2024, 1, 1}); });
    // Home and six Rights put the cursor before the year. 2024 overwrites the same four digits and
    // reaches the end, which passes the focus on, so the final 1 arrives in txtstartacc.
    op.click("txtText").click("txtDate").press(Qt::Key_Home).press(Qt::Key_Right, 6).type("20241");
    EXPECT_EQ(form.txtDate.value(), (Date{2024, 1, 1}));
    EXPECT_EQ(op.text("txtstartacc"), "1");
}

TEST_F(ScreenTest, AHalfTypedDateThatRefusesAClickSaysWhy) {
    Operator& op = log_in();
    open_boxes(op, app());
    op.click("txtDate").type("3102").click("txtText");
    EXPECT_EQ(op.focused(), "txtDate");
    EXPECT_EQ(op.notice(), "Invalid date, please enter it as dd/mm/yyyy");
}

TEST_F(ScreenTest, DatesAreTypedLooselyOrPickedFromTheCalendar) {
    Operator& op = log_in();
    open_boxes(op, app());
    // The long forms need no key after the last digit; the forms with a two-digit year end with
    // Enter or Tab, and 24 is read as 2024.
    for (const char* keys : {"05032024", "05/03/2024", "5/3/24\n", "5.3.2024", "050324\t"})
        EXPECT_EQ(op.fill("txtDate", keys).text("txtDate"), "05/03/2024") << keys;
    op.fill("txtDate", "31022024");
    EXPECT_EQ(op.focused(), "txtDate");
    EXPECT_EQ(op.notice(), "Invalid date, please enter it as dd/mm/yyyy");

    // The calendar opens at 31 January 2024. One month on, the day is cut to 29, as 2024 is a leap
    // year, and the next step keeps the 29 and does not return to 31.
    op.type("31012024").click("cmdDate").click("cmdNextMonth").click("cmdNextMonth");
    EXPECT_EQ(op.text("txtYearMonth"), "Mar 2024");
    EXPECT_EQ(op.type("\n").text("txtDate"), "29/03/2024") << "February has cut the day";
    // 1 March 2024 is a Friday, and Txtday6 is its cell.
    EXPECT_EQ(op.click("cmdDate").click("Txtday6").type("\n").text("txtDate"), "01/03/2024");
    // With the box empty the calendar is left by Escape, and the box then holds today's date, 15
    // June 2024.
    EXPECT_EQ(op.fill("txtDate", "").click("cmdDate").press(Qt::Key_Escape).text("txtDate"), "15/06/2024");
}

TEST_F(ScreenTest, AnAccountRangeLooksUpAndCorrectsItself) {
    Operator& op = log_in();
    open_boxes(op, app());
    EXPECT_EQ(op.fill("txtstartacc", "NONE\t").text("txtstartacc"), "");

    // The keys end in the list with a search for "BANK -" made. cmdNext goes on to another match,
    // and Enter puts its number, 1120, in the start box and moves the focus to the end box.
    op.click("txtstartacc").type("\n\tBANK -\n");
    EXPECT_EQ(op.focused(), "lstPopupList");
    op.click("cmdNext").type("\n");
    EXPECT_EQ(op.text("txtstartacc"), "1120");
    ASSERT_EQ(op.focused(), "txtendacc");

    // Opened from the end box, the list begins at the start account, 1120. No text has been
    // searched for yet, so cmdNext is disabled.
    op.press(Qt::Key_F5);
    EXPECT_TRUE(op.grid("lstPopupList").front().startsWith("1120|Bank - savings account|"));
    EXPECT_FALSE(op.is_enabled("cmdNext"));
    EXPECT_EQ(op.type("21\n").text("txtendacc"), "2110") << "typing in the list finds the number";
    EXPECT_EQ(op.fill("txtendacc", "1110\t").text("txtendacc"), "1120") << "below the start";
    EXPECT_EQ(op.click("txtendacc").press(Qt::Key_Escape).screen(), "");
}

TEST_F(ScreenTest, ABoxAndAListShowTheFocusAlike) {
    Operator& op = log_in();
    open_boxes(op, app());
    // Reads the palette of the control, since the focus is shown in different roles: Base for a
    // text box, Button and ButtonText for the list.
    const auto colour = [&](const char* control, QPalette::ColorRole role) {
        return op.control(control).palette().color(role);
    };
    op.click("txtText").press(Qt::SHIFT | Qt::Key_Tab);
    ASSERT_EQ(op.focused(), "cboKind");
    EXPECT_EQ(colour("cboKind", QPalette::Button), colour::selection);
    EXPECT_EQ(colour("cboKind", QPalette::ButtonText), Qt::white);

    op.press(Qt::Key_Tab);
    EXPECT_EQ(colour("txtText", QPalette::Base), colour::selection);
    EXPECT_NE(colour("cboKind", QPalette::Button), colour::selection);
    EXPECT_EQ(colour("cboKind", QPalette::ButtonText), Qt::black);
}

TEST_F(ScreenTest, InputValueGivesBackTheDefaultWhenCancelled) {
    Operator& op = log_in().press(Qt::Key_Escape, 2);
    std::int64_t number = 0;
    // The result is assigned only when the dialog closes, which happens during the later press or
    // type. That is why number is captured by reference and read after those keys. Typing 34
    // replaces the offered 12 and does not give 1234.
    const auto ask = [&] { number = InputValue(app(), "Line:", std::int64_t{12}); };
    op.run(ask).type("34").press(Qt::Key_Escape);
    EXPECT_EQ(number, 12);
    op.run(ask).type("34\n");
    EXPECT_EQ(number, 34);
}

TEST_F(ScreenTest, TheProgressWindowShowsFromOnePerCentUntilAHundred) {
    log_in();
    frmProgress window{app()};
    const auto& bar = *window.findChild<QProgressBar*>("oThre");
    const auto& title = *window.findChild<QLabel*>("labThre");
    window.progress_bar(0, "Summing");
    EXPECT_FALSE(window.isVisible());
    window.progress_bar(1, "Summing");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(title.text(), "Summing");
    window.showthre(50);
    EXPECT_EQ(bar.value(), 50);
    EXPECT_EQ(title.text(), "") << "a step without a title clears it";
    window.progress_bar(100, "Summing");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ScreenTest, TheCurrentPasswordIsAskedForThreeTimes) {
    Operator& op = log_in().press(Qt::Key_Escape, 2);
    // Empty as long as the dialog is open, which tells "still asking" apart from "refused".
    std::optional<bool> confirmed;
    const auto ask = [&] { confirmed = run_modal<currpass>(app()); };
    // Each wrong try takes two Enters. Two tries leave the dialog open, the empty third one below
    // ends it with false, and a right password needs a single Enter to give true.
    op.run(ask).type("1\n\n12\n\n");
    EXPECT_EQ(confirmed, std::nullopt);
    op.type("\n\n");
    EXPECT_EQ(confirmed, false);
    op.run(ask).type("123\n");
    EXPECT_EQ(confirmed, true);
}

TEST_F(ScreenTest, AReportGoesToAFileOrToThePdfPrinter) {
    const ScratchFolder out;
    Operator& op = log_in().choose("22");
    // The name is picked as tb, and the file read back is tb.DBF, so the extension is added on the
    // way. The REP_NAME of the first record shows that the report itself was written; the newline
    // in the expected text comes from Python's print.
    op.click("cmdOK")
        .press(Qt::Key_Down)
        .type("\n")
        .press(Qt::Key_Home)
        .type("\t\n")
        .pick_file(out / "tb")
        .type("\n");
    EXPECT_EQ(run_python("import sys, dbfread; print(next(iter(dbfread.DBF(sys.argv[1])))['REP_NAME'])",
                         {to_qstring(out / "tb.DBF")}),
              "Trial Balance\n");

    op.click("cmdOK").press(Qt::Key_Up).type("\n").pick_file(out / "tb.pdf");
    EXPECT_TRUE(run_program("pdftotext", {to_qstring(out / "tb.pdf"), "-"}).contains("Share capital"));
    // No ordinary file can be created under /proc, so this makes the printing fail whatever rights
    // the test runs with.
    op.click("cmdOK").press(Qt::Key_Up).type("\n").pick_file("/proc/tb.pdf");
    EXPECT_EQ(op.take_message(), "The report could not be printed !");
}

TEST_P(Gallery, AFileDialogShowsItsColumnsWholeInTheScreensLanguage) {
    const ScratchFolder folder;
    for (const auto& [name, size] :
         {std::pair{"GL.DBF", 123456}, {"A_RATHER_LONGER_NAME.DBF", 123456}, {"TINY.DBF", 98}})
        std::ofstream{folder / name} << std::string(size, ' ');
    create_folder(folder / "SUB");
    Operator& op = log_in().run([&] { ask_open_file(app(), "Select a DBF", folder.path(), "DBF"); });
    auto* list = QApplication::activeModalWidget()->findChild<QTreeView*>("treeView");
    ASSERT_NE(list, nullptr);
    // The dialog lists the folder in a thread of its own.
    for (const QDeadlineTimer deadline{60'000};
         list->model()->rowCount(list->rootIndex()) < 4 && !deadline.hasExpired();)
        op.wait(20);
    ASSERT_EQ(list->model()->rowCount(list->rootIndex()), 4);
    // The cast is needed because QTreeView redeclares sizeHintForColumn as protected, while it is
    // public in QAbstractItemView.
    for (int column = 0; column < list->header()->count(); ++column)
        EXPECT_GE(list->header()->sectionSize(column),
                  static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column))
            << "column " << column << " is cut short";

    // The size's unit apart, no word of English in Chinese. A file's kind is the name of its format.
    static const QRegularExpression english{"[A-Za-z]"};
    for (int row = 0; row < 4; ++row) {
        const auto shown = [&](int column) {
            return list->model()->index(row, column, list->rootIndex()).data().toString();
        };
        // Column 0 is left out, as file names stay in Latin letters in either language. Column 2
        // is checked for the folder alone.
        for (const int column : {1, 2, 3}) {
            if (column == 2 && shown(0) != "SUB")
                continue;
            EXPECT_TRUE(language == Language::english || !shown(column).remove("KiB").contains(english))
                << shown(column).toStdString();
        }
    }
    op.press(Qt::Key_Escape);
}

TEST_P(Gallery, SharedDialogs) {
    Operator& op = log_in();
    open_boxes(op, app());
    op.click("cmdstartacc");
    photograph("cpoplist");
    op.press(Qt::Key_Escape).run([&] { InputValue(app(), app().catalogue.chr_tr_date, app().today()); });
    photograph("input_value");
    op.press(Qt::Key_Escape).run([&] { run_modal<currpass>(app()); });
    photograph("currpass");
    // The progress window is a local of the lambda and is gone when it returns, so it is
    // photographed inside and passed by name.
    op.press(Qt::Key_Escape).run([&] {
        frmProgress window{app()};
        window.showthre(60, app().catalogue.msg_running);
        photograph("frm_progress", window);
    });
}

} // namespace tavo
