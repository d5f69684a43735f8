// The boxes of the real program under a real pointer and keys typed at full speed, also while it is busy.
#include "screens/system/desk.h"

namespace tavo {
namespace {

class AtTheBoxes : public testing::Test {
protected:
    AtTheBoxes() { desk.log_in("SU", "123"); }
    void TearDown() override {
        desk.press("Escape");
        desk.back_at_work().quit_company().exit();
    }

    /// Opens a report screen of the Reports menu, with its first box in hand.
    QPoint open_report(int bar) const {
        desk.choose('r', bar);
        return desk.box_in_hand();
    }

    /// Waits until the report screen has gone, so that the next box in hand is not one of its own.
    void close_report() const {
        desk.press("Escape");
        desk.no_box_in_hand();
    }

    /// What the box in hand holds. As keys are taken in order, all that was typed before has had its effect.
    QString box_text() const {
        desk.press("ctrl+a");
        return desk.copy();
    }
    /// The same, of the box before it.
    QString text_before() const {
        desk.press("shift+Tab");
        return box_text();
    }

    const TestInstallation installation;
    const Desk desk{installation, "Merivane Limited"};
};

TEST_F(AtTheBoxes, AClickIntoTheBoxInHandTypesOverWhatItHolds) {
    // The trial balance and the balance sheet open with their first date in hand; a full date box puts the
    // next one in hand.
    const struct {
        int bar;
        const char* keys_before;
        const char* typed;
        const char* shown;
    } cases[] = {
        {2, "", "15012026", "15/01/2026"},
        {2, "01022026", "31082026", "31/08/2026"},
        {4, "", "30062026", "30/06/2026"},
    };
    for (const auto& [bar, keys_before, typed, shown] : cases) {
        const QPoint first = open_report(bar);
        const QPoint in_hand = *keys_before ? desk.type(keys_before).box_in_hand(first) : first;
        desk.click(in_hand).type(typed);
        EXPECT_EQ(text_before(), shown) << "bar " << bar << " after " << keys_before;
        close_report();
    }
}

TEST_F(AtTheBoxes, AClickIntoAFilledBoxTypesOverWhatItHolds) {
    // On the general ledger, whose accounts start blank, over both accounts into the dates and back.
    desk.choose('r', 9).back_at_work();
    const QPoint date_from = desk.type("1120\t2110\t").box_in_hand();
    const QPoint date_to = desk.press("Tab").box_in_hand(date_from);
    // One key at a time: a picture taken after several may show a box that the focus only passes through.
    desk.press("shift+Tab").box_in_hand(date_to);
    const QPoint account_to = desk.press("shift+Tab").box_in_hand(date_from);
    const QPoint account_from = desk.press("shift+Tab").box_in_hand(account_to);

    desk.click(date_to).type("01012000").click(account_from).type("2120");
    EXPECT_EQ(box_text(), "2120");
    // Back over Close to OK.
    desk.press("shift+Tab shift+Tab Return");
    EXPECT_EQ(desk.take_message(), "The End date can not less than Start date !");
}

TEST_F(AtTheBoxes, ClicksAndKeysAreTakenInTheOrderTheyWereMade) {
    const QPoint from = open_report(2);
    const QPoint to = desk.type("01012026").box_in_hand(from);
    desk.press("shift+Tab").box_in_hand(to);

    desk.while_busy([&] { desk.click(to).type("31082026").click(from).type("01022026"); });
    EXPECT_EQ(box_text(), "31/08/2026");
    EXPECT_EQ(text_before(), "01/02/2026");

    // A half-typed date refuses the click, says so when the program has caught up, and keeps the keys that
    // follow.
    const QString notice = "Invalid date, please enter it as dd/mm/yyyy";
    desk.while_busy([&] { desk.click(to).type("3108").click(from).type("20"); });
    desk.wait_until("the notice", [&] { return desk.shows(notice); });
    EXPECT_EQ(box_text(), "20") << "as after Tab, all it holds is selected, to be typed over";
    desk.wait_until("the keys typed since to put it away", [&] { return !desk.shows(notice); });
}

TEST_F(AtTheBoxes, APointerThatMovesOnWhileTheProgramCatchesUpLeavesEachKeyItsTurn) {
    const QPoint from = open_report(2);
    // Each move waits in line between two digits, and the pointer goes on moving as they are taken.
    std::unique_ptr<QProcess> hand;
    desk.while_busy([&] {
        for (const QChar digit : QString{"15012026"})
            desk.type(digit).run("xdotool", {"mousemove", QString::number(from.x() + digit.digitValue()),
                                             QString::number(from.y() + 100)});
        hand = desk.launch("xdotool", QString{"mousemove 100 700 mousemove 110 700 "}.repeated(500).split(
                                          ' ', Qt::SkipEmptyParts));
    });
    ASSERT_TRUE(hand->waitForFinished());
    EXPECT_EQ(text_before(), "15/01/2026");
}

TEST_F(AtTheBoxes, TheLookUpListDropsTheKeysTypedAfterEnterOrEscUpToAClick) {
    desk.choose('r', 9).back_at_work();
    const QPoint date_from = desk.type("1120\t2110\t").box_in_hand();
    const QPoint account_to = desk.press("shift+Tab").box_in_hand(date_from);
    desk.press("shift+Tab").box_in_hand(account_to);

    // The keys typed before the click were meant for the list; those after it for the box clicked.
    const struct {
        const char* in_the_list;
        const char* typed_after_the_click;
        const char* from;
    } cases[] = {
        {"F5 Down Return 3 0", "2120", "1130"},
        {"F5 Escape 3 0", "2130", "1130"},
    };
    for (const auto& [in_the_list, typed_after_the_click, from] : cases) {
        desk.while_busy([&] { desk.press(in_the_list).click(account_to).type(typed_after_the_click); });
        EXPECT_EQ(box_text(), typed_after_the_click) << in_the_list;
        EXPECT_EQ(text_before(), from) << in_the_list;
    }
}

TEST_F(AtTheBoxes, EachKeyIsTakenInItsTurn) {
    // Typed at once, a key may be alike to the one before it to the millisecond, and the program may be
    // sending itself a copy of that one at the time. That happens rarely, as the program starts to fall
    // behind, so this is done many times, and each time the box is typed over.
    desk.choose('r', 9).back_at_work();
    for (int round = 1; round <= 80; ++round) {
        desk.press("1 2 1 2 1 2 1");
        ASSERT_EQ(box_text(), "1212121") << "round " << round;
    }
}

} // namespace
} // namespace tavo
