// Add a user, who starts with the rights of another.
#include "admin/screens/new_password.h"
#include "admin/screens/user_screens.h"
#include "dorvanix/controls/two_column_combo.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Add New User", "新增用戶", "新增用户"};
constexpr Text source{"Source User Information", "來源用戶資料", "来源用户资料"};
constexpr Text target{"New User Information", "新用戶資料", "新用户资料"};
// This label and the next one serve the source frame, while the name label is used again for the
// new user.
constexpr Text user{"User ID:", "用戶帳號:", "用户帐号:"};
constexpr Text name{"User Name:", "用戶名稱:", "用户名称:"};
constexpr Text new_user{"New User:", "新用戶帳號:", "新用户帐号:"};
constexpr Text password{"Password:", "用戶密碼:", "用户密码:"};
constexpr Text confirm{"Confirm:", "確認密碼:", "确认密码:"};
constexpr Text no_source{" You must select a source user !", " 您必須選擇來源用戶！",
                         " 您必须选择来源用户！"};
constexpr Text no_id{" You must input the new user id !", " 您必須輸入新用戶帳號！",
                     " 您必须输入新用户帐号！"};
// Given to is_confirmed, which compares the two password boxes; add_user itself shows no message
// for a mismatch.
constexpr Text not_same{"The password is not same, retry it !", "密碼不一致，請重新輸入！",
                        "密码不一致，请重新输入！"};

} // namespace text

constexpr double unscaled = 1;

// The left frame picks an existing user and the right one describes the new user. The form closes
// itself only once copy_user has returned an outcome other than a taken ID.
class frmCopyUsr : public baseform {
public:
    explicit frmCopyUsr(App& app) : baseform(app, "frmCopyUsr", text::caption, unscaled) {
        // Rows go in the order of users_, so the index of the chosen row is also the index into
        // that list; add_user depends on this. Sorting or filtering the box alone would copy the
        // rights of the wrong user.
        for (std::size_t row = 0; row < users_.size(); ++row)
            cboOldUser.add_row(locale().decode(users_.get(row, users_.user_id)),
                               locale().decode(users_.get(row, users_.full_name)));
        // Nothing is chosen at first, so the operator has to name the source user. The handler is
        // set afterwards and does not run for this step.
        cboOldUser.setCurrentIndex(-1);
        cboOldUser.on_change = [this] { disOldUserName.show_text(cboOldUser.description()); };
        close_on_escape();
        body(Down{
            Across{Frame{text::source, Fields{{text::user, cboOldUser}, {text::name, disOldUserName}}},
                   Picture{"convert", {32, 32}},
                   Frame{text::target, Fields{{text::new_user, txtNewUser},
                                              {text::name, txtNewUserName},
                                              {text::password, txtPassword},
                                              {text::confirm, txtConfirm}}}},
            Buttons{cmdOK, cmdClose},
        });
    }

private:
    // Reached from two places: the check before the password is looked at, and the outcome of the
    // write itself.
    void refuse_taken_id() {
        tell_refusal(app, UserChange::id_taken);
        txtNewUser.set_value({});
        focus(txtNewUser);
    }

    void add_user() {
        if (cboOldUser.currentIndex() < 0)
            return refuse(cboOldUser, text::no_source);
        if (is_blank(txtNewUser.value()))
            return refuse(txtNewUser, text::no_id);
        // An early answer, before the passwords are compared. The ID can still be taken before the
        // write, which is why the outcome of copy_user is tested for the same case.
        if (user_exists(app.books(), txtNewUser.value()))
            return refuse_taken_id();
        if (!is_confirmed(txtPassword, txtConfirm, text::not_same))
            return;

        // The ID as it is stored, not the decoded text that the box shows, since it has to match
        // the stored record.
        const std::string_view source = users_.get(cboOldUser.currentIndex(), users_.user_id);
        const NewUser user{txtNewUser.value(), txtNewUserName.value(),
                           stored_password(txtPassword.value(), app.switches.password_addends)};
        // Set inside the lambda, so it means something only when try_writing returns true.
        // Otherwise the form stays open with what was typed.
        UserChange outcome{};
        if (!try_writing(app, [&] { outcome = copy_user(app.books(), source, user, locale().code_page); }))
            return;
        if (outcome == UserChange::id_taken)
            return refuse_taken_id();
        tell_refusal(app, outcome);
        release();
    }

    // Read once, before the constructor's body fills the box from it, and kept unchanged so that
    // the row numbers stay valid while the form is open.
    const UserList users_ = user_list(app.books(), locale().code_page);
    TwoColumnCombo cboOldUser{this, "cboOldUser", 40, 100};
    disnamefld disOldUserName{this, "disOldUserName", 10};
    CodeBox txtNewUser{this, "txtNewUser", 2};
    ctextbox txtNewUserName{this, "txtNewUserName", 20};
    PasswordBox txtPassword{this, "txtPassword"};
    PasswordBox txtConfirm{this, "txtConfirm"};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { add_user(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void copy_usr(App& app) {
    run_modal<frmCopyUsr>(app);
}

} // namespace tavo
