// Users and rights: the supervisor's list of the company's users.
#include "admin/screens/user_screens.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/input_value.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Setup User Rights", "設置用戶權限", "设置用户权限"};
constexpr Text users{"User Information", "用戶資料", "用户资料"};
constexpr Text user{"User", "用戶", "用户"};
constexpr Text name{"User Name", "用戶名稱", "用户名称"};
constexpr Text password{"Password", "密碼", "密码"};
constexpr Text supervisor{"Supervisor", "監督者", "监督者"};
constexpr Text edit{"\\<Edit", "修改(\\<E)"};
constexpr Text copy{"C\\<opy", "複製(\\<O)", "复制(\\<O)"};
constexpr Text remove{"\\<Delete", "刪除(\\<D)", "删除(\\<D)"};
constexpr Text set_password{"\\<Password", "密碼(\\<P)", "密码(\\<P)"};
constexpr Text rights{"\\<Rights", "權限(\\<R)", "权限(\\<R)"};
constexpr Text close{"\\<Close", "關閉(\\<C)", "关闭(\\<C)"};
constexpr Text new_password{"Password:", "密碼:", "密码:"};
constexpr Text save_tip{"Save password", "儲存密碼", "保存密码"};
constexpr Text cancel_tip{"do not save password", "不儲存密碼", "不保存密码"};
constexpr Text confirm_delete{"Are you sure you want to delete this user ?", "您確定要刪除這個用戶嗎？",
                              "您确定要删除这个用户吗？"};
constexpr Text password_locked{"暫時不能鎖定這筆記錄，無法更改密碼！"};

constexpr Text is_supervisor{"You can not delete the supervisor !", "您不能刪除監督者！",
                             "您不能删除监督者！"};
constexpr Text id_taken{"This user has been existed, retry another !", "這個用戶已經存在，請輸入另一個！",
                        "这个用户已经存在，请输入另一个！"};
constexpr Text no_such_user{"This user no longer exists, nothing has been changed !",
                            "這個用戶已不存在，所有資料均未改動！", "这个用户已不存在，所有资料均未改动！"};
constexpr Text locked{"The user file has been locked by another user, nothing has been changed !",
                      "用戶檔案已被其他用戶鎖定，所有資料均未改動！",
                      "用户文件已被其他用户锁定，所有资料均未改动！"};

} // namespace text

// The form has two states. While browsing, the list and its buttons are active and the password
// row is hidden; while a password is typed, the row is shown and nearly all the rest is disabled.
// `browse` and `enter_password` switch between them.
class frmSysRight : public baseform {
public:
    explicit frmSysRight(App& app) : baseform(app, "frmSysRight", text::caption) {
        cmdSave.setToolTip(say(text::save_tip));
        cmdCancel.setToolTip(say(text::cancel_tip));
        txtPassword.show_characters(10);
        // Enter saves. It returns false because `save_password` sees to the focus itself, either
        // leaving it here when the write failed or moving it to the list.
        txtPassword.on_leave = [this](LeftBy how) {
            if (how == LeftBy::enter)
                save_password();
            return how != LeftBy::enter;
        };
        // Escape steps back one state at a time: out of the password row first, and out of the
        // form only when that row is hidden.
        on_key(Qt::Key_Escape, [this] { txtPassword.isVisible() ? browse() : release(); });
        design_size(660, 400);
        body(Down{
            Across{Picture{"handshk"},
                   Frame{text::users, grdSysRight, Across{lblPassword, txtPassword, cmdSave, cmdCancel}}},
            Buttons{cmdEditUser, cmdCopyUser, cmdDeleteUser, cmdPassword, cmdSetupUser, cmdClose},
        });
        browse();
    }

private:
    // Holds copies of the texts, so it stays valid when `refresh` replaces the list in the middle
    // of an operation.
    struct Highlighted {
        std::string user_id;
        std::string full_name;
        bool super = false;
    };

    Highlighted highlighted() const {
        const std::optional<std::size_t> row = grdSysRight.current_row();
        // With no row the result has an empty ID and is no supervisor. This return also covers the
        // first `refresh`, when `list_` is still null.
        if (!row)
            return {};
        return {std::string{list_->get(*row, list_->user_id)},
                std::string{list_->get(*row, list_->full_name)}, list_->get(*row, list_->super)};
    }

    /// Reads the users again. The highlight stays on its user, or else goes to the first.
    void refresh() {
        // Taken before `list_` is replaced, since the row number means something only in the old
        // list. If user "03" was in row 2 and a new "02" has come in ahead, the search below finds
        // "03" in row 3.
        const std::string user_id = highlighted().user_id;
        list_ = std::make_shared<UserList>(user_list(app.books(), locale().code_page));
        grdSysRight.show_rows(list_);
        for (std::size_t row = 0; row < list_->size(); ++row)
            if (list_->get(row, list_->user_id) == user_id)
                grdSysRight.set_current_row(row);
        // Edit can also be used while a password is being typed. The grid is disabled then, so the
        // focus goes back to the password box. The cast gives both branches the common type
        // QWidget.
        focus(grdSysRight.isEnabled() ? static_cast<QWidget&>(grdSysRight) : txtPassword);
    }

    void show_password_entry(bool shown) {
        // Emptied on showing and on hiding alike, so that a password typed for one user is never
        // left over for the next.
        txtPassword.set_value({});
        for (QWidget* control :
             std::initializer_list<QWidget*>{&lblPassword, &txtPassword, &cmdSave, &cmdCancel})
            control->setVisible(shown);
        // The Edit button is in neither list and stays usable in both states.
        for (QWidget* control : std::initializer_list<QWidget*>{&cmdCopyUser, &cmdDeleteUser, &cmdPassword,
                                                                &cmdSetupUser, &cmdClose, &grdSysRight})
            control->setEnabled(!shown);
    }

    // The grid has to be enabled first, because `refresh` chooses where to put the focus by that.
    void browse() {
        show_password_entry(false);
        refresh();
    }

    void edit_name() {
        const Highlighted user = highlighted();
        // The list may be older than another operator's change: the prompt starts from the name as it stands.
        const std::optional<ShownName> shown = read_user_name(app.books(), user.user_id);
        // The user has been deleted since the list was read, so there is no name to edit. The new
        // list will show that.
        if (!shown) {
            tell_refusal(app, UserChange::changed, user.user_id);
            return refresh();
        }
        const std::string name = InputValue(app, locale().decode(user.user_id), shown->full_name,
                                            app.books().user().full_name.width);
        // A blank name or an unchanged one writes nothing and gives no message. This also covers a
        // prompt that is given up, if it returns either of these.
        if (!is_blank(name) && name != shown->full_name)
            try_writing(app, [&] {
                // The row read before the prompt goes along with the new name, as the prompt gives
                // time for another operator's change.
                tell_refusal(app, rename_user(app.books(), user.user_id, name, shown->row), user.user_id);
            });
        refresh();
    }

    void add_by_copy() {
        copy_usr(app);
        refresh();
    }

    void delete_highlighted() {
        const Highlighted user = highlighted();
        // Decided from the list alone, before anything is read or asked, and without a refresh.
        if (user.super)
            return tell_refusal(app, UserChange::is_supervisor);
        // The list may be older than another operator's change, and the question gives time for one.
        const std::optional<ShownName> shown = read_user_name(app.books(), user.user_id);
        // The user must still bear the name that the operator sees. If the list shows "Clerk" and
        // the file now says "Cashier", the deletion is refused and the list read again. Blanks at
        // the ends do not count as a difference.
        if (!shown || trim(shown->full_name) != trim(user.full_name))
            tell_refusal(app, UserChange::changed, user.user_id);
        else if (yesno(app, text::confirm_delete, msg_no))
            try_writing(app, [&] {
                tell_refusal(app, delete_user(app.books(), user.user_id, shown->row), user.user_id);
            });
        // Reached after a deletion, a refusal and a no alike, so the list is up to date in each
        // case.
        refresh();
    }

    void enter_password() {
        // Noted before the row is shown; `save_password` writes for this user and does not look at
        // the highlight again.
        password_user_id_ = highlighted().user_id;
        show_password_entry(true);
        focus(txtPassword);
    }

    void save_password() {
        const std::string password = stored_password(txtPassword.value(), app.switches.password_addends);
        UserChange outcome{};
        // When the write did not go through, the password row stays open with its text, so the
        // operator can try again.
        if (!try_writing(app, [&] { outcome = set_password(app.books(), password_user_id_, password); }))
            return;
        // A locked file gets a message that speaks of the password. The other outcomes share the
        // messages of `tell_refusal`, which is silent when the change was made.
        if (outcome == UserChange::locked)
            poperror(app, text::password_locked);
        else
            tell_refusal(app, outcome);
        browse();
    }

    void edit_rights() {
        const Highlighted user = highlighted();
        // This form is hidden while the rights are edited. The user was copied beforehand, so the
        // call does not depend on the list.
        hidden_during([&] { set_righ(app, user.user_id, user.full_name); });
        refresh();
    }

    void unload() override { Close_Table(app.books(), "user"); }

    std::shared_ptr<UserList> list_;
    /// Whose password is being typed. Edit may refresh the list meanwhile, and move the highlight.
    std::string password_user_id_;
    grdviewer grdSysRight{
        this,
        "grdSysRight",
        {{"user_id", text::user, 70},
         {.field = "full_name", .heading = text::name, .width = 160, .stretches = true},
         // The same for everybody, so that it tells neither a password's length nor that there is none.
         {.field = "user_id",
          .heading = text::password,
          .text = [](std::size_t) { return QString{"******"}; }},
         {"super", text::supervisor}}};
    clabel lblPassword{this, "lblPassword", text::new_password};
    PasswordBox txtPassword{this, "txtPassword"};
    cbutton cmdSave{this, "cmdSave", {}, "_save", [this] { save_password(); }};
    cbutton cmdCancel{this, "cmdCancel", {}, "_cancel", [this] { browse(); }};
    cbutton cmdEditUser{this, "cmdEditUser", text::edit, "edit", [this] { edit_name(); }};
    cbutton cmdCopyUser{this, "cmdCopyUser", text::copy, "copy", [this] { add_by_copy(); }};
    cbutton cmdDeleteUser{this, "cmdDeleteUser", text::remove, "delete", [this] { delete_highlighted(); }};
    cbutton cmdPassword{this, "cmdPassword", text::set_password, "key", [this] { enter_password(); }};
    cbutton cmdSetupUser{this, "cmdSetupUser", text::rights, "rights", [this] { edit_rights(); }};
    cmdclose cmdClose{this, "cmdClose", text::close};
};

} // namespace

// The list opens only for a user flagged as supervisor; anyone else gets a message and no form is
// built.
void user_set(App& app) {
    if (app.user.glsuper)
        run_modal<frmSysRight>(app);
    else
        poperror(app, app.catalogue.msg_not_super);
}

void tell_refusal(App& app, UserChange outcome, std::string_view user_id) {
    // There is no default branch, so compilers that check switches over enumerations can warn when
    // an outcome is added without a message.
    switch (outcome) {
    case UserChange::done:
        return;
    case UserChange::no_such_user:
        return poperror(app, text::no_such_user);
    case UserChange::id_taken:
        return poperror(app, text::id_taken);
    case UserChange::locked:
        return poperror(app, text::locked);
    case UserChange::is_supervisor:
        message_box(app, text::is_supervisor, msg_exclamation);
        return;
    case UserChange::changed:
        // The message's placeholder receives the word for user and the ID, trimmed of padding and
        // decoded from the company's code page: an ID stored as "AB  " appears in English as "User
        // AB".
        return poperror(app, app.catalogue.msg_changed_meanwhile.arg(text::user.in(app.language) + " " +
                                                                     app.locale().decode(trim(user_id))));
    }
}

} // namespace tavo
