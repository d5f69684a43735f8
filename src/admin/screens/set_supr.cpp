/*
 * Shows a modal form, filled with the user ID and password typed at the login, on which the
 * password is confirmed before the ledger's first supervisor is created. OK and the Enter key in
 * the confirmation box both lead to `create`, which compares the two passwords, has the supervisor
 * created and closes the form. The result is kept in `uretval`, which `set_supr` hands to its
 * caller. It is false when the form is closed without a supervisor having been created.
 */
#include "admin/screens/set_supr.h"

#include "admin/rules/first_supervisor.h"
#include "admin/screens/new_password.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Setup system supervisor/Administrator", "設定系統管理員資料", "设定系统管理员资料"};
constexpr Text supervisor{"Supervisor/Administrator", "監督者/系統管理員", "监督者/系统管理员"};
constexpr Text user{"User ID:", "用戶帳號:", "用户帐号:"};
constexpr Text password{"Password:", "用戶密碼:", "用户密码:"};
constexpr Text confirm{"Confirm:", "確認密碼:", "确认密码:"};
constexpr Text too_late{"Another user has just become the supervisor of this ledger !",
                        "另一位用戶剛剛成為本帳套的監督者！", "另一位用户刚刚成为本帐套的监督者！"};

} // namespace text

class frmSetSuper : public baseform {
public:
    frmSetSuper(App& app, const std::string& user_id, const std::string& password)
        : baseform(app, "frmSetSuper", text::caption) {
        txtUserID.set_value(user_id);
        // The ID is fixed, but the password can still be edited. It has to be, because a failed
        // comparison empties both boxes.
        txtUserID.setEnabled(false);
        txtPassWord.set_value(password);
        for (Box* box : std::initializer_list<Box*>{&txtUserID, &txtPassWord, &txtConfirmPass})
            box->show_characters(14);
        // Enter submits the form. It then returns false because `create` has already either sent
        // the focus to the password box or closed the form, and the usual move to the next control
        // would interfere. Leaving in another way, such as by the mouse, submits nothing.
        txtConfirmPass.on_leave = [this](LeftBy how) {
            if (how == LeftBy::enter)
                create();
            return how != LeftBy::enter;
        };
        body(Down{
            Across{Picture{"handshk"}, Frame{text::supervisor, Fields{{text::user, txtUserID},
                                                                      {text::password, txtPassWord},
                                                                      {text::confirm, txtConfirmPass}}}},
            Buttons{cmdOK, cmdClose},
        });
        // The password is already filled in, so the confirmation is the one thing left to type.
        focus(txtConfirmPass);
    }

    bool uretval = false;

private:
    void create() {
        if (!is_confirmed(txtPassWord, txtConfirmPass, catalogue.msg_not_same))
            return;
        // Whether the ledger still lacks a supervisor is settled by this call and not when the
        // form opens, as another user may get there first while it stands open.
        uretval = create_first_supervisor(app.books(), app.root, txtUserID.value(), txtPassWord.value(),
                                          app.switches.password_addends, app.company, app.today().year());
        if (!uretval)
            poperror(app, text::too_late);
        // The form closes after a failure too: once someone else is the supervisor, another try
        // here would be of no use.
        release();
    }

    CodeBox txtUserID{this, "txtUserID", 2};
    PasswordBox txtPassWord{this, "txtPassWord"};
    PasswordBox txtConfirmPass{this, "txtConfirmPass"};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { create(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

bool set_supr(App& app, const std::string& user_id, const std::string& password) {
    return run_modal<frmSetSuper>(app, user_id, password);
}

} // namespace tavo
