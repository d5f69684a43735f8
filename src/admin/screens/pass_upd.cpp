// Password change: the current password, if there is one, and then the new one twice.
#include "admin/screens/new_password.h"
#include "admin/screens/user_screens.h"
#include "dorvanix/dialogs/login.h"
#include "gl_lib/logins.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Change User Password", "修改用戶密碼", "修改用户密码"};
constexpr Text user{"User ID:", "用戶帳號:", "用户帐号:"};
constexpr Text password{"New Password:", "新密碼:", "新密码:"};
constexpr Text confirm{"Confirm Password:", "確認密碼:", "确认密码:"};
constexpr Text not_same{"The two password not same, retry it now!", "密碼不一致，請重新輸入密碼！",
                        "两次输入的密码不相同，请重试！"};
constexpr Text changed{"Password has been changed successfully!", "成功修改用戶密碼，系統會即時使用新密碼！",
                       "成功修改用户密码，系统会即时使用新密码！"};
constexpr Text not_changed{"Password has not been changed!", "尚未成功修改用戶密碼，系統仍使用舊密碼!",
                           "尚未成功修改用户密码，系统仍使用旧密码!"};

} // namespace text

// Asks for the new password twice and writes it for the user who is logged in. The user ID is only
// shown, and the write takes it from `app.user` rather than from the box.
class frmPassUpd : public baseform {
public:
    explicit frmPassUpd(App& app) : baseform(app, "frmPassUpd", text::caption) {
        txtUserID.set_value(app.user.gcuserid);
        for (Box* box : std::initializer_list<Box*>{&txtUserID, &txtPassWord, &txtConfirmPass})
            box->show_characters(14);
        close_on_escape();
        body(Down{
            Across{Picture{"key"}, Frame{{},
                                         Fields{{text::user, txtUserID},
                                                {text::password, txtPassWord},
                                                {text::confirm, txtConfirmPass}}}},
            Buttons{cmdOK, cmdCancel},
        });
    }

    // The answer that `pass_upd` reads after the form has closed. It turns true only when the
    // change is reported as done, so leaving by Cancel or Escape counts as not changed.
    bool uretval = false;

private:
    void change() {
        // When the two differ, `is_confirmed` has already told the operator, emptied both boxes
        // and moved the focus, so the form just stays open.
        if (!is_confirmed(txtPassWord, txtConfirmPass, text::not_same))
            return;
        // Turned into its stored form with the same `password_addends` switch that `pass_upd`
        // gives to `password_of`. Writing and reading must agree on it.
        const std::string password = stored_password(txtPassWord.value(), app.switches.password_addends);
        UserChange outcome{};
        // `try_writing` tells only whether the write went through; what became of the change
        // arrives in `outcome`. On false the form stays open with the entries in place, for
        // another try.
        if (!try_writing(app, [&] { outcome = change_password(app.books(), app.user.gcuserid, password); }))
            return;
        tell_refusal(app, outcome);
        uretval = outcome == UserChange::done;
        release();
    }

    disnamefld txtUserID{this, "txtUserID", 2};
    PasswordBox txtPassWord{this, "txtPassWord"};
    PasswordBox txtConfirmPass{this, "txtConfirmPass"};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { change(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

void pass_upd(App& app) {
    // No value and an empty password count alike here: there is nothing to ask for, and the form
    // for the new password opens directly.
    const bool has_password =
        !password_of(app.books(), app.user.gcuserid, app.switches.password_addends).value_or("").empty();
    // Without the current password the change ends here, with no message from this function.
    if (has_password && !run_modal<currpass>(app))
        return;
    // After a refusal the operator sees two messages: the reason, from `tell_refusal` inside the
    // form, and then this general one.
    popmess(app, run_modal<frmPassUpd>(app) ? text::changed : text::not_changed);
}

} // namespace tavo
