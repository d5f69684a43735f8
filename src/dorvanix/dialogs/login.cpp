/*
 * Identifies the operator, either at login or by asking the current user for the password again.
 * Login checks the entry against the ledger's users or, when there are none, sets up the first one
 * as supervisor; on success it fills app.user before it closes. Both dialogs count failures and
 * close with uretval false after the third.
 */
#include "dorvanix/dialogs/login.h"

#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/logins.h"
#include "gl_lib/program_folder.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Login - Default user: %1, password: %2", "登錄 - 預設用戶: %1, 密碼: %2",
                       "登录 - 预设用户: %1, 密码: %2"};
constexpr Text user{"User ID:", "用戶帳號:", "用户帐号:"};
constexpr Text password{"Password:", "用戶密碼:", "用户密码:"};
constexpr Text note{
    "NOTE:  If this is the first time you login this ledger, please input an User ID with 1~2 characters and  a password with 1~6 characters. \n"
    "The first person who logs in will be the supervisor of that ledger.",
    "注意：如果您是第一次進入本系統，請設定用戶帳號(1~2個位)及密碼(1~6個位)並進行確認。\n首位進入本系統者將會成為本系統之監督者。",
    "注意：如果您是第一次进入本系统，请设定用户帐号(1~2个位)及密码(1~6个位)并进行确认。\n首位进入本系统者将会成为本系统之监督者。"};
constexpr Text msg_no_user{"You must input the user id, empty value will not be accepted",
                           "用戶代號不能為空值，請輸入用戶代號！", "用户代号不能为空值，请输入用户代号！"};
constexpr Text msg_wrong_password{"Wrong password, please try again !", "密碼錯誤，請重試！",
                                  "密码错误，请重试！"};
constexpr Text msg_invalid_user{"Invalid system user, you can not login system", "非法用戶，不能進入系統！",
                                "非法用户，不能进入系统！"};

constexpr Text current_password{"Current Password:", "用戶當前密碼:", "用户当前密码:"};
constexpr Text wrong_current_password{"當前密碼錯誤, 請重新輸入!"};

} // namespace text

// The counters start at 1 and are raised before the comparison: the first failure makes 2, the
// second 3, and the third makes 4, which exceeds this limit and closes the dialog.
constexpr int most_attempts = 3;

} // namespace

Login::Login(App& app) : frm_no_frame(app, "Login"), lblNote(this, "lblNote", text::note) {
    setWindowTitle(
        say(text::caption).arg(locale().decode(default_user_id), locale().decode(default_password)));
    title_bar(true);
    lblNote.wrap_at(380);
    // The note on setting up the first user appears only while the ledger has no users.
    lblNote.setHidden(has_users(app.books()));
    txtUserID.show_characters(12);
    txtPassWord.show_characters(12);

    // A blank user ID holds the focus, except when the operator leaves with the mouse; otherwise
    // the Exit button could not be clicked.
    txtUserID.on_leave = [this](LeftBy how) { return how == LeftBy::mouse || !is_blank(txtUserID.value()); };
    // Enter submits the login. It then answers false, because user_login() has already closed the
    // dialog or placed the focus itself.
    txtPassWord.on_leave = [this](LeftBy how) {
        if (how == LeftBy::enter)
            user_login();
        return how != LeftBy::enter;
    };
    close_on_escape();
    body(Down{
        lblNote,
        Across{Picture{"logon", {56, 56}}, Fields{{text::user, txtUserID}, {text::password, txtPassWord}}},
        line3d{},
        Buttons{cmdLogin, cmdLogout},
    });
}

void Login::user_login() {
    // A blank user ID is refused before any check and does not count as an attempt.
    if (is_blank(txtUserID.value()))
        return refuse(txtUserID, text::msg_no_user);
    // Whether users exist is asked at each attempt, and decides between checking the password and
    // creating the supervisor.
    const std::optional<CurrentUser> user =
        has_users(app.books())
            ? check_login(app.books(), txtUserID.value(), txtPassWord.value(), app.switches.password_addends)
            : first_login();
    if (!user)
        return count_wrong_attempt();
    // The user must be in place before the dialog closes, since uretval promises that app.user is
    // valid.
    app.user = *user;
    uretval = true;
    release();
}

// Returns nothing when the set-up fails; user_login() then counts it like a wrong password.
std::optional<CurrentUser> Login::first_login() {
    // The supervisor's set-up also moves the ledger into this year, in the same transaction.
    if (!app.set_supr(txtUserID.value(), txtPassWord.value()))
        return std::nullopt;
    return CurrentUser{.gcuserid = txtUserID.value(), .glsuper = true};
}

void Login::count_wrong_attempt() {
    if (++gncounter > most_attempts) {
        poperror(app, text::msg_invalid_user);
        return release();
    }
    poperror(app, text::msg_wrong_password);
    txtPassWord.set_value({});
    focus(txtUserID);
}

currpass::currpass(App& app) : frm_no_frame(app, "currpass", 1) {
    // There is no OK button: leaving the field by whatever way runs the check, and a false result
    // keeps the operator in it.
    txtPassword.on_leave = [this](LeftBy) { return check(); };
    close_on_escape();
    body(Across{text::current_password, txtPassword});
}

bool currpass::check() {
    const auto stored = password_of(app.books(), app.user.gcuserid, app.switches.password_addends);
    // A user without a stored password fails. Only the stored side is raised to capitals, so the
    // match depends on the box giving its text in capitals too.
    uretval = stored && upper_ascii(*stored) == txtPassword.value();
    if (!uretval) {
        poperror(app, text::wrong_current_password);
        txtPassword.set_value({});
    }
    // A correct password closes the dialog without touching the counter, because the right side of
    // the test is then not evaluated.
    if (uretval || ++gncounter > most_attempts)
        release();
    return uretval;
}

} // namespace tavo
