// The boxes of the real program under a real pointer and keys typed at full speed.
#include "screens/system/desk.h"

namespace tavo {
namespace {

class AtTheBoxes : public testing::Test {
protected:
    AtTheBoxes() { desk.log_in("SU", "123").choose('r', 9).back_at_work(); }
    void TearDown() override {
        desk.press("Escape");
        desk.back_at_work().quit_company().exit();
    }

    /// What the box in hand holds. Keys typed while the program is busy may be dropped, so they are
    /// pressed until it takes them.
    QString box_text() const {
        desk.run("xsel", {"--clipboard", "--clear"});
        QString text;
        desk.wait_until("the box's text", [&] {
            desk.press("ctrl+a ctrl+c");
            return !(text = desk.run("xsel", {"--clipboard", "--output"})).isEmpty();
        });
        return text;
    }

    const TestInstallation installation;
    const Desk desk{installation, "Merivane Limited"};
};

TEST_F(AtTheBoxes, AClickIntoAFilledBoxTypesOverWhatItHolds) {
    // From the first account over both accounts into the dates, to find the boxes on the display.
    desk.type("1120\t2110\t\t");
    const QPoint date_to = desk.box_in_hand();
    const QPoint account_from = desk.press("shift+Tab shift+Tab shift+Tab").box_in_hand();

    desk.click(date_to).type("01012000").click(account_from).type("2120");
    EXPECT_EQ(box_text(), "2120");
    // Back over Close to OK.
    desk.press("shift+Tab shift+Tab Return");
    EXPECT_EQ(desk.take_message(), "The End date can not less than Start date !");
}

TEST_F(AtTheBoxes, TheLookUpListDropsTheKeysTypedAfterEnterOrEsc) {
    for (const QString keys : {"F5 Down Return 3 0", "F5 Escape 3 0"}) {
        desk.press_ahead(keys);
        EXPECT_EQ(box_text(), "1011") << keys.toStdString();
    }
}

} // namespace
} // namespace tavo
