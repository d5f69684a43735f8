// Account balance enquiry: every account with its balance, and the ways into one of them.
#include "dorvanix/controls/choices.h"
#include "dorvanix/dialogs/input_value.h"
#include "dorvanix/report_output.h"
#include "ledgers/rules/account_balances.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/list_screen.h"
#include "ledgers/screens/type_ahead.h"

namespace tavo {
namespace {
namespace text {

constexpr Text opening_title{"Account Balance Enquiry - As at Date: ", "會計科目結餘速查 - 截數日期: ",
                             "会计科目结馀查询 - 截数日期: "};
// Takes its English wording from opening_title, which must therefore stand above it; the Chinese
// wordings differ. build() appends the cut date to whichever title it is given.
constexpr Text rebuilt_title{opening_title.english,
                             "會計科目結餘查詢 - 截數日期: ", "会计结余数查询 - 截止日期: "};
constexpr Text rebuilding{"Please wait ... while re-building account balance!",
                          "正在重新產生會計結餘... ... 請稍候!", "正在重新生成科目结余数 ... 请稍候！"};
constexpr Text find_prompt{"Search Account ( A/C No. or A/C Name )", "尋找會計科目（科目編號或科目名稱）",
                           "寻找会计科目（科目编号或科目名称）"};

constexpr Text movement{"\\<Movement", "交易資料(\\<M)", "交易资料(\\<M)"};
constexpr Text document{"Doc\\<ument", "控制文檔(\\<U)", "控制文档(\\<U)"};
constexpr Text cut_date{"AsAt \\<Date", "截數日期(\\<D)", "截数日期(\\<D)"};
constexpr Text search{"\\<Search A/C", "尋找科目(\\<S)", "寻找科目(\\<S)"};
constexpr Text next{"\\<Next", "下筆(\\<N)", "下笔(\\<N)"};
constexpr Text hide{"\\<Hide Null A/C", "隱藏空值科目(\\<H)", "隐藏空值科目(\\<H)"};
constexpr Text show{"Sho\\<w Null A/C", "顯示空值科目(\\<W)", "显示空值科目(\\<W)"};
constexpr Text bank{"\\<Bank Rec", "銀行月結兌現(\\<B)", "银行月结兑现(\\<B)"};

constexpr Text movement_bar{"Movement  ", "查詢交易資料  ", "查询交易资料  "};
constexpr Text document_bar{"Document   ", "查詢控制文檔  ", "查询控制文档  "};
constexpr Text search_bar{"Search A/C ", "尋找會計科目  ", "寻找会计科目  "};
constexpr Text cut_date_bar{"As At Date     ", "修改截數日期  ", "修改截数日期  "};
constexpr Text hide_bar{"Hide Null A/c   ", "隱藏空值科目   ", "隐藏空值科目   "};
constexpr Text show_bar{"Show Null A/C  ", "顯示空值科目  ", "显示空值科目  "};

} // namespace text

constexpr int find_width = 40;

// The loop sets the same rule for all five columns: a zero is shown as a figure, while a missing
// value appears as a dash, so the two can be told apart.
std::vector<GridColumn> columns(const Catalogue& catalogue) {
    std::vector<GridColumn> columns{
        {"acc_no", catalogue.chr_acc_no, 170},
        {.field = "acc_name", .heading = catalogue.chr_acc_name, .width = 260, .stretches = true},
        {"actype_des", catalogue.chr_actype_des, 220},
        {"debit", catalogue.chr_debit, 140},
        {"credit", catalogue.chr_credit, 140}};
    for (GridColumn& column : columns) {
        column.shows_zero = true;
        column.null_text = "-";
    }
    return columns;
}

// Keeps two result sets: accounts_ holds every account as at the cut date, and rows_ holds what
// the grid shows. Row numbers from the grid are valid for rows_ alone; while accounts are hidden,
// the same number means another account in accounts_. Anything that opens a further screen takes
// its account and balance from rows_.
class frmGlLkAcc : public ListScreen {
public:
    explicit frmGlLkAcc(App& app) : ListScreen(app, "frmGlLkAcc", "grdLookupAcc", columns(app.catalogue)) {
        grid.on_activate = cmdMovement.on_click;
        grid.on_move = [this] { follow_current_row(); };
        grid.on_shortcut_menu = [this] { shortcutmenu(); };
        // Most keys go through click(), which in Qt does nothing on a disabled button, so a key is
        // available exactly when its button is. F6 calls search_next() directly, which makes its
        // own test for a blank search string.
        on_key(Qt::Key_F5, [this] { cmdSearch.click(); });
        on_key(Qt::Key_F6, [this] { search_next(); });
        on_key(Qt::Key_F7, [this] { cmdPrint.click(); });
        on_key(Qt::Key_F8, [this] { cmdFilter.click(); });
        on_key(Qt::Key_F9, [this] { cmdRefresh.click(); });
        on_key(Qt::CTRL | Qt::Key_Return, [this] { cmdDocument.click(); });

        // Has to come before the lines below, which ask accounts_ whether it is empty and need
        // rows in the grid.
        build(catalogue.msg_running, text::opening_title);
        // Without focus on the buttons, a click on one leaves the keyboard with the grid. If there
        // are no accounts, the exit button alone stays enabled.
        for (QPushButton* button : findChildren<QPushButton*>()) {
            button->setFocusPolicy(Qt::NoFocus);
            button->setEnabled(!accounts_->empty() || button == &cmdCancel);
        }
        grid.setEnabled(!accounts_->empty());
        // The loop above may just have enabled every button, so the finer states are set after it:
        // Next waits for a successful search, and follow_current_row() decides on the document and
        // bank buttons.
        cmdSearchNext.setEnabled(false);
        follow_current_row();
        open_maximised();
        body(Down{grid, ctoolsbar{cmdMovement, cmdDocument, cmdBankRec, Stretch{}, cmdCutDate, cmdFilter},
                  ctoolsbar{cmdSearch, cmdSearchNext, Stretch{}, cmdRefresh, cmdPrint, cmdCancel}});
    }

private:
    // The rows.

    void build(const Caption& wait_text, const Text& title) {
        // The wait window lives until the end of this function, so it covers the calculation and
        // the filling of the grid.
        const WaitWindow waiting{app.desktop, say(wait_text)};
        accounts_ =
            std::make_shared<AccountBalances>(account_balances(app.books(), app.root, d_cut_date, locale()));
        setWindowTitle(say(title) + locale()(d_cut_date));
        show_accounts();
    }

    // Without the filter rows_ is the same object as accounts_; with it, rows_ is a separate,
    // shorter set. Must run after each change to accounts_ or filterflag, or the grid would go on
    // showing the former set.
    void show_accounts() {
        rows_ = filterflag ? std::make_shared<AccountBalances>(accounts_->only_with_lines()) : accounts_;
        grid.show_rows(rows_);
        focus(grid);
    }

    /// The current row's place among all accounts, the hidden ones too.
    std::optional<std::size_t> current_place() const {
        // Translates by account number, not by row. With accounts 100, 200 and 300, where 200 is
        // hidden, row 1 of the grid is 300, and its place here is 2.
        const std::optional<std::size_t> row = grid.current_row();
        return row ? std::optional{accounts_->first_from(rows_->get(*row, rows_->acc_no))} : std::nullopt;
    }

    /// Where that account is hidden, to the next one that shows.
    void go_to_place(std::optional<std::size_t> place) {
        // The way back from a place to a row. With accounts 100, 200 and 300, where 200 is hidden,
        // place 1 is 200; the search in rows_ then finds 300, which is row 1.
        if (place && *place < accounts_->size())
            place = rows_->first_from(accounts_->get(*place, accounts_->acc_no));
        grid.set_current_row(place);
    }

    void refresh() override {
        // Read before build() replaces both result sets and the rows of the grid. What is kept is
        // a position, so if accounts were added or removed above it, another account may become
        // current.
        const std::optional<std::size_t> place = current_place();
        build(text::rebuilding, text::rebuilt_title);
        go_to_place(place);
    }

    void set_filter() {
        // Taken while rows_ still matches the grid. With no current row, place 0 is used, so the
        // first account shown becomes current.
        const std::size_t place = current_place().value_or(0);
        filterflag = !filterflag;
        // The caption names what the next click will do: once accounts are hidden, it offers to
        // show them.
        cmdFilter.set_caption(filterflag ? text::show : text::hide);
        show_accounts();
        go_to_place(place);
    }

    void change_cut_date() {
        const Date date = InputValue(app, cut_date_prompt(locale()), d_cut_date);
        // An empty or unchanged date ends here, which spares the recalculation.
        if (date.empty() || date == d_cut_date)
            return;
        // The date is tested against the company's two dates and stored only after it passes, so a
        // refused entry leaves the screen at its former cut date.
        if (const std::optional<Text> refusal =
                check_cut_date(date, {app.company.cosyssdate, app.company.cosysedate}))
            return poperror(app, *refusal);
        d_cut_date = date;
        refresh();
    }

    void print_preview() {
        // The current row serves only as a sign that there is something to print. The report
        // receives all of rows_, so hidden accounts are left out of it too, and its title is the
        // window title with the cut date.
        if (grid.current_row())
            preview_report(app, {"gl_lkacc", rows_, {{"rep_title", windowTitle()}}});
    }

    // Finding an account.

    bool key_pressed(const QKeyEvent& key) override {
        // The type-ahead is offered each key first, but only while the grid has the focus. While
        // it is gathering, Return and Enter are answered with true and other keys with false, and
        // neither reaches ListScreen::key_pressed().
        if (grid.hasFocus() && type_ahead_.take(key))
            return true;
        // The screen's own keys rest during the type-ahead; the grid's go on.
        if (type_ahead_.is_gathering())
            return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return ListScreen::key_pressed(key);
    }

    // Ends a type-ahead in progress as the screen goes, since its callback works on the grid and
    // rows_ of this object.
    void unload() override { type_ahead_.cancel(); }

    void search_account() {
        // The former string is offered as the starting value. A blank answer replaces it too,
        // which is why Next is disabled: there is nothing left to repeat.
        c_search_str = InputValue(app, text::find_prompt, c_search_str, find_width);
        if (is_blank(c_search_str))
            return cmdSearchNext.setEnabled(false);
        // Searches the rows shown, so a hidden account is not found. A current row afterwards
        // means a hit, and that enables Next.
        grid.set_current_row(rows_->search_account(c_search_str));
        if (grid.current_row())
            cmdSearchNext.setEnabled(true);
    }

    void search_next() {
        const std::optional<std::size_t> row = grid.current_row();
        // Starts one row below the current one: after a hit on row 4 the search goes on from row
        // 5. With no current row it starts at the top.
        if (!is_blank(c_search_str))
            grid.set_current_row(rows_->search_account(c_search_str, row ? *row + 1 : 0));
    }

    // The current account.

    void follow_current_row() {
        // Runs on each move in the grid and once at opening. The document button needs a value in
        // ctrl_docno, the bank button a bank account; with no row both are disabled. The
        // type-ahead is told the current column.
        const std::optional<std::size_t> row = grid.current_row();
        cmdDocument.setEnabled(row && rows_->get(*row, rows_->ctrl_docno));
        cmdBankRec.setEnabled(row && rows_->is_bank(*row));
        if (row)
            type_ahead_.moved_to(grid.currentIndex().column());
    }

    // Makes strings of its own from the row, so the result does not depend on rows_, which a
    // refresh replaces.
    NamedAccount account(std::size_t row) const {
        return {std::string{rows_->get(row, rows_->acc_no)}, std::string{rows_->get(row, rows_->acc_name)}};
    }

    // Tests for a current row before using its number, so callers may go on to dereference
    // current_row() when this returns true.
    bool has_lines() const { return grid.current_row() && rows_->has_lines(*grid.current_row()); }

    void view_acc_mov() {
        // A type-ahead still gathering is ended before another screen opens above this one.
        type_ahead_.cancel();
        drill_down([this](std::size_t row) { return gl_vmov2(app, account(row), rows_->balance(row)); });
    }

    void view_docno() {
        type_ahead_.cancel();
        drill_down([this](std::size_t row) { return gl_vdoc(app, account(row)); });
    }

    void bank_reconciliation() {
        if (!has_lines())
            return;
        type_ahead_.cancel();
        const std::size_t row = *grid.current_row();
        // The balance is the one in the grid and belongs to d_cut_date, so the period handed over
        // ends on that same date.
        gl_bank_present(app, account(row), rows_->balance(row), {d_start_date, d_cut_date});
        focus(grid);
    }

    // Built anew at each call, so the document entry follows the state of its button and the
    // filter entry shows the caption that fits filterflag.
    void shortcutmenu() {
        shortcut_menu(*this, {{text::movement_bar, [this] { view_acc_mov(); }},
                              {text::document_bar, cmdDocument.on_click, cmdDocument.isEnabled()},
                              {},
                              {text::search_bar, cmdSearch.on_click},
                              {text::cut_date_bar, cmdCutDate.on_click},
                              {},
                              {filterflag ? text::show_bar : text::hide_bar, cmdFilter.on_click}});
    }

    Date d_start_date = app.company.cosyssdate;
    // Starts at the company's end date and is changed by change_cut_date() alone; d_start_date
    // keeps its first value.
    Date d_cut_date = app.company.cosysedate;
    std::string c_search_str;
    /// Accounts without lines are hidden.
    bool filterflag = false;
    std::shared_ptr<const AccountBalances> accounts_;
    /// Those that the grid shows.
    std::shared_ptr<const AccountBalances> rows_;
    // Looks among the rows shown and makes the first account that starts with the typed text
    // current.
    TypeAhead type_ahead_{
        app, [this](std::string_view typed) { grid.set_current_row(rows_->first_starting_with(typed)); }};

    cbutton cmdMovement{this, "cmdMovement", text::movement, "movement", [this] {
                            if (has_lines())
                                view_acc_mov();
                        }};
    cbutton cmdDocument{this, "cmdDocument", text::document, "document", [this] { view_docno(); }};
    cbutton cmdBankRec{this, "cmdBankRec", text::bank, "bank", [this] { bank_reconciliation(); }};
    cbutton cmdCutDate{this, "cmdCutDate", text::cut_date, "calendar", [this] { change_cut_date(); }};
    // The first caption fits the initial false of filterflag; from then on set_filter() keeps the
    // two in step.
    cbutton cmdFilter{this, "cmdFilter", text::hide, "filter", [this] { set_filter(); }};
    cbutton cmdSearch{this, "cmdSearch", text::search, "look", [this] { search_account(); }};
    cbutton cmdSearchNext{this, "cmdSearchNext", text::next, "wzlocate", [this] { search_next(); }};
    cbutton cmdPrint{this, "cmdPrint", print_caption, "print", [this] { print_preview(); }};
    cmdclose cmdCancel{this, "cmdCancel", exit_caption};
};

} // namespace

void gl_lkac2(App& app) {
    open_screen<frmGlLkAcc>(app);
}

} // namespace tavo
