// Menu rights: every code of the menu, ticked or not for one user.
#include "admin/rules/menu_rights.h"
#include "admin/screens/user_screens.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Setup the user's system rights", "設置用戶的使用權限", "设定用户的使用权限"};
constexpr Text user_rights{"User rights", "用戶權限", "用户权限"};
constexpr Text item{"Item", "項目", "项目"};
constexpr Text menu_name{"Menu Name", "功能名稱", "菜单名称"};
constexpr Text rights{"Rights", "權限", "权限"};
constexpr Text mark_all{"Mark All", "全選", "全选"};
constexpr Text unmark_all{"unMark All", "全不選", "全不选"};
constexpr Text mark{"Mark", "選取", "选取"};
constexpr Text unmark{"unMark", "不選取", "不选取"};

} // namespace text

// The grid and the buttons all work on one MenuRights in memory. The books are not written until
// `save`, so closing the form drops the marks made since the last one.
class frmSetRight : public baseform {
public:
    frmSetRight(App& app, const std::string& user_id, const std::string& user_name)
        : baseform(app, "frmSetRight", text::caption), c_user_id(user_id) {
        disUserID.set_value(user_id);
        disUserName.set_value(user_name);
        grdSetRight.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // A click in the grid changes the shared rights directly, just as the buttons do through
        // `mark_all` and `mark_one`.
        grdSetRight.on_toggle = [this](std::size_t row) { c_cursor->toggle(row); };
        grdSetRight.show_rows(c_cursor);
        // Columns count from 0, so 2 is the rights column, after the item and the menu name. This
        // has to follow `show_rows`, since before that there is no current row from which to take
        // the cell.
        grdSetRight.setCurrentIndex(grdSetRight.currentIndex().siblingAtColumn(2));
        close_on_escape();
        design_size(680, 560);
        body(Down{
            Across{Picture{"handshk"}, Frame{text::user_rights, Across{disUserID, disUserName}, grdSetRight}},
            Across{cmdMarkAll, cmdUnmarkAll, cmdMarkOne, cmdUnmarkOne, Stretch{}, cmdOK, cmdClose},
        });
        focus(grdSetRight);
    }

private:
    // The rights are changed behind the grid's back, hence the redraw. The highlight returns to
    // the first row.
    void mark_all(bool granted) {
        c_cursor->mark_all(granted);
        grdSetRight.set_current_row(0);
        grdSetRight.redraw();
    }

    void mark_one(bool granted) {
        // With no current row there is nothing to mark, and the call only redraws.
        if (const std::optional<std::size_t> row = grdSetRight.current_row())
            c_cursor->mark(*row, granted);
        grdSetRight.redraw();
    }

    // There are three ends. If the write did not go through, the marks stay for another try. If
    // the rights were saved, the form closes. If `save_rights` turned them down, the operator is
    // told that the user was changed meanwhile and goes on from rights read afresh.
    void save() {
        bool saved = false;
        if (!try_writing(app, [&] { saved = save_rights(app.books(), c_user_id, *c_cursor); }))
            return;
        if (saved)
            return release();
        // The rights as they now stand, for the operator to mark again.
        tell_refusal(app, UserChange::changed, c_user_id);
        *c_cursor = menu_rights(app.books(), app.root, c_user_id, locale());
        grdSetRight.redraw();
    }

    // Must stay ahead of `c_cursor`, whose initialiser reads it: members are built in the order of
    // their declaration.
    const std::string c_user_id;
    const std::shared_ptr<MenuRights> c_cursor =
        std::make_shared<MenuRights>(menu_rights(app.books(), app.root, c_user_id, locale()));
    disnamefld disUserID{this, "disUserID", 2};
    disnamefld disUserName{this, "disUserName"};
    grdeditor grdSetRight{
        this,
        "grdSetRight",
        {{"type_no", text::item, 70},
         {.field = "menu_name", .heading = text::menu_name, .width = 280, .stretches = true},
         {"has_right", text::rights, 80}}};
    cbutton cmdMarkAll{this, "cmdMarkAll", text::mark_all, "", [this] { mark_all(true); }};
    cbutton cmdUnmarkAll{this, "cmdUnmarkAll", text::unmark_all, "", [this] { mark_all(false); }};
    cbutton cmdMarkOne{this, "cmdMarkOne", text::mark, "", [this] { mark_one(true); }};
    cbutton cmdUnmarkOne{this, "cmdUnmarkOne", text::unmark, "", [this] { mark_one(false); }};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { save(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void set_righ(App& app, const std::string& user_id, const std::string& user_name) {
    run_modal<frmSetRight>(app, user_id, user_name);
}

} // namespace tavo
