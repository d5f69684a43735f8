#include "driver/screen_test.h"

namespace tavo {

using testing::HasSubstr;

TEST_F(ScreenTest, TrialBalanceIsPreviewedForTheTypedPeriod) {
    Operator& op = log_in().choose("22");
    op.type("01022024").type("29/2/24\n\n\n\n");
    ASSERT_EQ(op.screen(), "frmOutPut");
    const Money bank = balance_of(books(), "1110", {{}, {2024, 2, 29}});
    EXPECT_THAT(op.type("\n").preview_text(), HasSubstr(grouped_text(bank).toStdString()));
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "frmGlPtb1");
    EXPECT_EQ(op.press(Qt::Key_Escape).screen(), "");
}

TEST_F(ScreenTest, TrialBalanceRefusesReversedDatesAndAYearStartOutsideItsWindow) {
    Operator& op = log_in().choose("22");
    op.fill("txtStartDate", "01012025").click("cmdOK");
    EXPECT_EQ(op.take_message(), "The End date can not less than Start date !");
    EXPECT_EQ(op.focused(), "txtStartDate");

    op.type("01012024").click("chkFYSAdate").fill("txtFYSD", "01072023");
    EXPECT_TRUE(op.take_message().startsWith("in Trial Balance, FYSA Date"));
    EXPECT_EQ(op.focused(), "txtFYSD");
    EXPECT_EQ(op.text("txtFYSD"), "01/01/2024");
}

TEST_F(ScreenTest, TrialBalanceOfMoreThanAYearCannotHaveAYearStart) {
    Operator& op = log_in().choose("22");
    op.type("01012023").click("chkFYSAdate").fill("txtFYSD", "01012023");
    EXPECT_NE(op.take_message(), "");
    op.click("cmdOK");
    EXPECT_NE(op.take_message(), "");
    EXPECT_EQ(op.click("chkFYSAdate").click("cmdOK").screen(), "frmOutPut");
}

TEST_F(ScreenTest, TrialBalanceOfAnEmptyChartHasNoRecord) {
    empty_the_demo();
    Operator& op = log_in().choose("22");
    EXPECT_EQ(op.click("cmdOK").type("\n").message(), app().catalogue.msg_none_record);
}

TEST_P(Gallery, TrialBalance) {
    Operator& op = log_in().choose("22");
    photograph("gl_ptb1");
    op.click("cmdLookEdDate");
    photograph("frm_calendar");
    op.press(Qt::Key_Escape).click("cmdOK");
    photograph("frm_output");
    op.type("\n");
    photograph("preview");
    op.press(Qt::Key_Escape).click("cmdOK").press(Qt::Key_Down).type("\n");
    photograph("frm_export");
}

} // namespace tavo
