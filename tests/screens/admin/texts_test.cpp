/*
 * Checks the wording of messages, labels and the page set-up sample in English, traditional and
 * simplified Chinese. Each test runs once for each language: the fixture sets it before the
 * log-in, and in_language() picks the expected text to match. Some messages appear only when
 * someone else is at work, so the tests open a second Books on the same folder, in a block that
 * closes it again before the screen goes on.
 */
#include "accounts/rules/chart_upkeep.h"
#include "driver/screen_test.h"
#include "support/gallery.h"

#include <QApplication>
#include <QLabel>

namespace tavo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Texts : public ScreenTest, public testing::WithParamInterface<Language> {
protected:
    // Set in the constructor, so the language is in place before a test body logs in.
    Texts() { language = GetParam(); }

    std::string in_language(const char* english, const char* traditional, const char* simplified) const {
        return by_language(language, english, traditional, simplified);
    }
};

QStringList labels_of(Operator& op) {
    QStringList texts;
    // Searches the whole tree below the form, hidden labels included, so a match does not prove
    // that the text is in view.
    for (const QLabel* label : op.form().findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

// Each as the system words it, with the one character that was wrong or missing put right.
TEST_P(Texts, ReadAsTheSystemWordsThem) {
    Operator& op = log_in();
    // Makes a backup first, so that the restore screen has one to choose. The restore is then
    // answered with no, and nothing is overwritten.
    op.choose("35").click("cmdBackup").take_message();
    op.choose("36").press(Qt::Key_Down).click("cmdRestore");
    EXPECT_THAT(op.message().toStdString(),
                HasSubstr(in_language(" will be overwritten, Are you sure ?", " 所有資料將會被覆蓋，確定嗎？",
                                      " 所有资料将会被覆盖，确定吗？")));
    op.answer(msg_no).press(Qt::Key_Escape);

    {
        Books other{installation.demo()};
        // Opens a table, so the rebuild of the indexes finds another user in the system.
        other.usermenu();
        EXPECT_THAT(op.choose("32").answer(msg_yes).take_message().toStdString(),
                    HasSubstr(in_language("INDEX at this moment as otherwise user is using the system.",
                                          "用戶正在使用此系統, 所以您暫時不能重建索引文件!",
                                          "用户正在使用此系统，所以您暂时不能重建索引文件！")));
    }

    EXPECT_THAT(labels_of(op.choose("28")),
                Contains(in_language("Report Range", "報表範圍", "报表范围").c_str()));
    op.click("cmdClose");

    const Catalogue& catalogue = app().catalogue;
    EXPECT_EQ(catalogue.msg_enter_confirm.toStdString(),
              in_language("press {Enter} key after inputting!", "輸入資料後請按 {回車} 鍵確認！",
                          "输入资料后请按 {回车} 键确认！"));
    EXPECT_THAT(
        catalogue.msg_only_one.toStdString(),
        HasSubstr(in_language("delete the whole Accounting Voucher !", "儲存或退出編輯狀態後刪除這張傳票！",
                              "储存或退出编辑状态后删除这张凭证！")));
}

TEST_P(Texts, TheRefusalsOfASaveAndOfAConvertNameTheAccount) {
    Operator& op = log_in().choose("14").type("1210\n");
    {
        Books other{installation.demo()};
        AsRead any;
        // ASSERT_FALSE because the call returns something that tests true when it refuses. The
        // screen still shows 1210, which no longer exists under that number.
        ASSERT_FALSE(renumber_account(other, "1210", "1212", any));
    }
    EXPECT_EQ(op.click("btnKey").type("1211\n").take_message().toStdString(),
              in_language("Another user has removed or converted A/C No. 1210 !",
                          "科目編號 1210 已被其他用戶刪除或更改編號！",
                          "科目编号 1210 已被其他用户删除或更改编号！"));
    op.click("btnRevert").type("1212\n");
    {
        Books other{installation.demo()};
        // The row is read immediately before the save, so this change goes through. The screen has
        // read the account earlier and must be refused when F9 saves.
        ASSERT_FALSE(
            save_changed_account(other, {"1212", "Renamed", "CA"}, read_account(other, "1212")->row));
    }
    EXPECT_EQ(
        op.type("x").press(Qt::Key_F9).take_message().toStdString(),
        in_language("Another user has changed or deleted A/C No. 1212, your change has not been saved ! "
                    "Please make it again.",
                    "其他用戶已更改或刪除科目編號 1212，您的修改未能存檔！請重新修改。",
                    "其他用户已更改或删除科目编号 1212，您的修改未能存档！请重新修改。"));
}

TEST_P(Texts, TheSamplePageOfThePageSetUpIsInTheScreensLanguage) {
    Operator& op = log_in().choose("38");
    ASSERT_EQ(op.screen(), "QPageSetupDialog");
    QString painted;
    // The ASSERT inside returns from the lambda alone; the text then stays empty and the check
    // below fails as well.
    op.run([&] {
        auto* holder = QApplication::activeModalWidget()->findChild<QWidget*>("preview");
        ASSERT_NE(holder, nullptr);
        // The pieces are joined without a separator, since a sentence may be painted in several
        // parts.
        for (const PrintedText& text : painted_texts(*holder->findChild<QWidget*>()))
            painted += text.text;
    });
    EXPECT_THAT(painted.toStdString(), HasSubstr(in_language("The report", "報表會列印", "报表会打印")));
    // Qt's own sample page is filled with Lorem ipsum, which must have been replaced.
    EXPECT_FALSE(painted.contains("Lorem"));
    op.press(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Texts,
                         testing::Values(Language::english, Language::traditional, Language::simplified),
                         [](const auto& language) {
                             // Test names may hold only letters, digits and underscores, so the
                             // language's number serves as the suffix.
                             return std::to_string(static_cast<int>(language.param));
                         });

} // namespace tavo
