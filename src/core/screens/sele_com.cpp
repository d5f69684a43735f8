/*
 * Shows the company register as a sortable list, from which the operator opens, adds, edits or
 * deletes a company. Each of these actions works on the highlighted row of list_, a copy of the
 * register that refresh replaces as a whole. After adding, editing, deleting or sorting, the list
 * is read again and the same entry is looked for. Opening fills uretval and saves the settings
 * before the screen is released; leaving in another way keeps uretval empty.
 */
#include "core/screens/sele_com.h"

#include "admin/screens/company_screens.h"
#include "core/rules/company_register.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/upkeep.h"
#include "platform/os/paths.h"

#include <QHeaderView>

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Select Company", "選擇公司", "选择公司"};
constexpr Text name{"Company Name", "公司名稱", "公司名称"};
constexpr Text folder{"Accounting Folder", "會計資料路徑", "会计资料路径"};
constexpr Text date{"Create Date", "創建日期", "创建日期"};
constexpr Text type{"Company Type", "公司分類", "公司分类"};
constexpr Text add{"\\<Add", "新增(\\<A)"};
constexpr Text edit{"\\<Edit", "修改(\\<E)"};
constexpr Text remove{"\\<Delete", "刪除(\\<D)", "删除(\\<D)"};
constexpr Text open{"\\<Open", "開啟(\\<O)", "开启(\\<O)"};
constexpr Text exit{"E\\<xit", "退出(\\<X)"};
constexpr Text confirm_removal{
    "For safety purpose, system will only delete entry mark but \nnot the physical files that contain the accounting data.\n"
    "Do you really want to delete the entry?\n",
    "為了確保網路共享資料的安全，系統只會刪除指向\n該公司會計資料路徑的記錄，並不會刪除該公司會計資料。\n要確認刪除嗎？\n",
    "为了确保网路共享资料的安全，系统只会删除指向\n该公司会计资料路径的记录，并不会删除该公司会计资料。\n要确认删除吗？\n"};

} // namespace text

// Compared with the entry's "no", which repair_register hands out in order; delete_company passes
// this one over.
constexpr int demonstration_company = 1;

class frmSeleCom : public baseform {
public:
    explicit frmSeleCom(App& app) : baseform(app, "frmSeleCom", text::caption) {
        check_register(app.root);
        // The headings are the sort buttons.
        QHeaderView& headings = *lstSeleCom.horizontalHeader();
        headings.show();
        headings.setSectionsClickable(true);
        headings.setSortIndicatorShown(true);
        // Qt's table view selects a whole column when its heading is pressed; without that
        // connection a click only sorts.
        headings.disconnect(SIGNAL(sectionPressed(int)));
        // Columns count from 0 and orders from 1, so a click on the second heading, column 1, asks
        // for order 2, by folder.
        connect(&headings, &QHeaderView::sectionClicked,
                [this](int column) { run_hook([&] { sort_by(column + 1); }); });

        // The list and the keys below take copies of the buttons' handlers, so a double route such
        // as Ctrl+Insert and cmdAdd runs the same code.
        lstSeleCom.on_activate = cmdOpen.on_click;
        lstSeleCom.on_move = [this] { show_in_caption(""); };
        on_key(Qt::CTRL | Qt::Key_Insert, cmdAdd.on_click);
        on_key(Qt::CTRL | Qt::Key_Return, cmdEdit.on_click);
        on_key(Qt::CTRL | Qt::Key_Delete, cmdDelete.on_click);
        close_on_escape();
        design_size(860, 420);
        body(Down{lstSeleCom, Across{lblAppName, Stretch{}, cmdAdd, cmdEdit, cmdDelete, cmdOpen, cmdExit}});

        // Starts on the company opened last, whose name open_company left in sys_showcname.
        refresh([&](std::size_t row) {
            return list_->get(row, list_->cname) == trim(app.program.sys_showcname);
        });
        show_in_caption(" at ");
    }

    std::optional<ChosenCompany> uretval;

private:
    QString name_at(std::size_t row) const { return locale().decode(list_->get(row, list_->cname)); }
    RowNumber register_row_at(std::size_t row) const { return list_->get(row, list_->register_row); }

    /// Reads the register again and highlights the first row that `is_wanted`, or else the first of all.
    void refresh(const std::function<bool(std::size_t row)>& is_wanted) {
        // Row positions taken from the old list mean nothing in the new one, so callers must look
        // up what they need before this.
        list_ = std::make_shared<CompanyList>(
            company_list(app.root, app.program.sys_comptag, locale().code_page));
        lstSeleCom.show_rows(list_);
        lstSeleCom.horizontalHeader()->setSortIndicator(app.program.sys_comptag - 1, Qt::AscendingOrder);
        // Runs from the last row to the first, so the first match is set last and stays: with
        // matches at rows 1 and 3, row 3 is set, then row 1. An empty list skips the loop.
        for (std::size_t row = list_->size(); row-- > 0;)
            if (is_wanted(row))
                lstSeleCom.set_current_row(row);
        focus(lstSeleCom);
    }

    void refresh() {
        const std::optional<std::size_t> current = lstSeleCom.current_row();
        // The register row identifies the entry even when sorting or a new entry moves it to
        // another position. It is read here, before the list is replaced.
        const RowNumber highlighted = current ? register_row_at(*current) : 0;
        refresh([&](std::size_t row) { return register_row_at(row) == highlighted; });
    }

    void show_in_caption(const QString& separator) {
        // With no current row, as in an empty list, the title stays as it was.
        if (const std::optional<std::size_t> row = lstSeleCom.current_row())
            app.desktop.setWindowTitle(name_at(*row) + separator + to_qstring(list_->folder(*row)));
    }

    void sort_by(int order) {
        // The fifth heading, "no", gives order 5, which has no sort of its own; the order is kept.
        if (order <= 4)
            app.program.sys_comptag = order;
        // Needed even when the order is unchanged, since the click has moved the sort indicator
        // and refresh puts it back on the column in use.
        refresh();
    }

    void add_company() {
        hidden_during([this] { gl_addc2(app); });
        refresh();
    }

    void edit_company() {
        if (const std::optional<std::size_t> row = lstSeleCom.current_row())
            hidden_during([&] {
                gl_updco(app, list_->get(*row, list_->no), std::string{list_->get(*row, list_->cname)});
            });
        refresh();
    }

    void delete_company() {
        const std::optional<std::size_t> row = lstSeleCom.current_row();
        // The tests run in this order: a row that is not the demonstration company, then the
        // operator's yes, then the removal. The message appears only when all the others pass and
        // remove_company returns false.
        if (row && list_->get(*row, list_->no) != demonstration_company &&
            yesno(app, say(text::confirm_removal) + name_at(*row) + "\n" + to_qstring(list_->folder(*row)),
                  msg_no) &&
            !remove_company(app.root, register_row_at(*row)))
            message_box(app, catalogue.msg_cannot_lock, msg_exclamation);
        // Runs after a refusal as well. Once an entry is gone its row number matches nothing, so
        // the highlight is not set by the search.
        refresh();
    }

    void open_company() {
        const std::optional<std::size_t> row = lstSeleCom.current_row();
        if (!row)
            return;
        uretval = {list_->folder(*row), register_row_at(*row)};
        // Keeps the name in the bytes of the list, not decoded, because the constructor compares
        // it with the list's own bytes.
        app.program.sys_title = app.program.sys_showcname = list_->get(*row, list_->cname);
        // Saved before release, so the sort order and the name chosen are stored along with the
        // opening.
        save_program_settings(app.root, app.program);
        release();
    }

    std::shared_ptr<CompanyList> list_;
    // The folder column has its own text function because dbfdir is UTF-8 while the other texts
    // follow the code page. The function reads list_ at the time of the call, so it follows each
    // refresh.
    clist lstSeleCom{this,
                     "lstSeleCom",
                     {{"cname", text::name, 240},
                      {.field = "dbfdir",
                       .heading = text::folder,
                       .width = 280,
                       .stretches = true,
                       .text = [this](std::size_t row) { return to_qstring(list_->folder(row)); }},
                      {"date", text::date, 110},
                      {"co_type", text::type, 125},
                      {"no", {}, 44}}};
    clabel lblAppName{this, "lblAppName", app.program.sys_appname};
    cbutton cmdAdd{this, "cmdAdd", text::add, "insert", [this] { add_company(); }};
    cbutton cmdEdit{this, "cmdEdit", text::edit, "edit", [this] { edit_company(); }};
    cbutton cmdDelete{this, "cmdDelete", text::remove, "delete", [this] { delete_company(); }};
    cbutton cmdOpen{this, "cmdOpen", text::open, "open", [this] { open_company(); }};
    cmdclose cmdExit{this, "cmdExit", text::exit};
};

} // namespace

std::optional<ChosenCompany> sele_com(App& app) {
    return run_modal<frmSeleCom>(app);
}

} // namespace tavo
