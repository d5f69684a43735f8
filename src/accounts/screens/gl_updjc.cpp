// Adds or renames a journal code, from the look-up list.
#include "accounts/screens/account_screens.h"
#include "accounts/screens/journal_code_boxes.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Add new Journal Code", "新增憑證分類", "新增凭证类型"};
constexpr Text basic_data{"Basic Data", "基本資料", "基本资料"};
constexpr Text msg_dup_jcode{"Duplication Journal Code, Correct it!", "重復的憑證分類，請修訂！",
                             "重复的凭证分类，请修订！"};
constexpr Text msg_j_code{"You must input the journal code!", "您必須輸入憑證分類!", "您必须输入凭证分类！"};
constexpr Text msg_j_name{"You must input the journal name!", "您必須輸入分類名稱!", "您必须输入分类名称！"};
} // namespace text

// One form does both jobs: a blank code passed in means adding, any other code means renaming. The
// caller's answer is uretval, which stays false until a write succeeds.
class frmAddJCode : public baseform {
public:
    frmAddJCode(App& app, std::string_view j_code)
        : baseform(app, "frmAddJCode", text::caption), adding_(is_blank(j_code)), boxes_(this, j_code) {
        no_close_box();
        close_on_escape();
        // Returning false keeps the cursor in the code box until the duplicate has been corrected.
        boxes_.txtJCode.on_leave = [this](LeftBy) { return check_code_is_new(); };
        body(Down{
            Frame{text::basic_data,
                  Fields{{lblJCode, boxes_.txtJCode}, {lblJName, boxes_.txtJName}, {lblJNo, boxes_.txtJNo}}},
            Buttons{cmdOK, cmdClose},
        });
    }

    bool uretval = false;

private:
    bool check_code_is_new() {
        const std::string j_code = boxes_.txtJCode.value();
        // An empty code passes, so the operator can leave the box without typing; save is where it
        // is refused.
        const bool exists = !j_code.empty() && app.books().journal().find("j_code", {j_code});
        if (exists)
            poperror(app, text::msg_dup_jcode);
        return !exists;
    }

    void save() {
        // The boxes are checked in the order in which they are filled in, and the first empty one
        // ends the save.
        if (boxes_.txtJCode.value().empty())
            return refuse(boxes_.txtJCode, text::msg_j_code);
        if (boxes_.txtJName.value().empty())
            return refuse(boxes_.txtJName, text::msg_j_name);
        uretval = adding_ ? boxes_.add() : boxes_.rename();
        // After a failed write the form stays open with what was typed, so the operator can try
        // again or close it.
        if (!uretval)
            return;
        release();
        // Shown on the desktop because the form has just been released. Renaming closes without a
        // notice.
        if (adding_)
            app.desktop.notice(catalogue.msg_save_ok);
    }

    bool adding_;
    JournalCodeBoxes boxes_;
    clabel lblJCode{this, "lblJCode", Text{"Jour Code:", "憑證分類:", "凭证类型:"}};
    clabel lblJName{this, "lblJName", Text{"Jour Name:", "分類名稱:", "类型名称:"}};
    clabel lblJNo{this, "lblJNo", Text{"Tran No.:", "交易號:", "交易号:"}};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { save(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

bool gl_updjc(App& app, std::string_view j_code) {
    return run_modal<frmAddJCode>(app, j_code);
}

} // namespace tavo
