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

    /// What the box in hand holds. As keys are taken in order, all that was typed before has had its effect.
    /// Keys typed before the program has caught up with an Enter or an Esc in the look-up list are dropped,
    /// so they are pressed until it takes them.
    QString box_text() const {
        desk.run("xsel", {"--clipboard", "--clear"});
        QString text;
        desk.wait_until("the box's text", [&] {
            desk.press("ctrl+a ctrl+c");
            return !(text = desk.run("xsel", {"--clipboard", "--output"})).isEmpty();
        });
        return text;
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
        desk.press("Escape");
        desk.back_at_work();
    }
}

TEST_F(AtTheBoxes, AClickIntoAFilledBoxTypesOverWhatItHolds) {
    // On the general ledger, whose accounts start blank, over both accounts into the dates and back.
    desk.choose('r', 9).back_at_work();
    const QPoint date_from = desk.type("1120\t2110\t").box_in_hand();
    const QPoint date_to = desk.press("Tab").box_in_hand(date_from);
    const QPoint account_from = desk.press("shift+Tab shift+Tab shift+Tab").box_in_hand(date_to);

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

TEST_F(AtTheBoxes, TheLookUpListDropsTheKeysTypedAfterEnterOrEsc) {
    desk.choose('r', 9).back_at_work();
    for (const QString keys : {"F5 Down Return 3 0", "F5 Escape 3 0"}) {
        desk.press_ahead(keys);
        EXPECT_EQ(box_text(), "1011") << keys.toStdString();
    }
}

} // namespace
} // namespace tavo
