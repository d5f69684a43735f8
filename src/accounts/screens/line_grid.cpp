/*
 * Checks what is typed in each cell and writes it to the entry's lines. take_cell() handles typed
 * values as well as those picked from a list, which are put in the box and left as with Tab. After
 * a changed value, a deletion or a balancing, checkdrcr() runs on the entry. A change in the
 * number of lines needs reload(), while other changes need only redraw().
 */
#include "accounts/screens/line_grid.h"

#include "accounts/rules/chart_upkeep.h"
#include "accounts/rules/entry_lists.h"
#include "accounts/screens/gl_addac.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/dialogs/cpoplist.h"
#include "dorvanix/dialogs/input_value.h"
#include "dorvanix/dialogs/prompts.h"
#include "gl_lib/code_lists.h"

namespace tavo {
namespace {
namespace text {

constexpr Text line_number{"Enter the line no.: ", "請輸入行號: ", "请输入行号: "};
constexpr Text too_few_lines{"Auto-Balance function only available at least  two record(s) at least",
                             "自動平衡借貸的功能只能在兩筆借貸記錄以上才可以使用!",
                             "自动平衡借贷的功能只能在两笔借贷记录以上才可以使用!"};
constexpr Text search{"\\<Search Account", "查詢科目(\\<S)", "查询科目(\\<S)"};
constexpr Text insert{"\\<Insert Account", "插入科目(\\<I)"};
constexpr Text remove{"\\<Delete Account", "刪除科目(\\<D)", "删除科目(\\<D)"};
constexpr Text go_to{"\\<Goto Line ...", "移至指定行(\\<G) ..."};

} // namespace text
} // namespace

LineGrid::LineGrid(baseform* form, Entry& entry, Document document)
    : grdtickupd(form, entry.lines, document == Document::voucher), entry_(entry), document_(document) {
    // Qt then defers a right click on this box to its parent, so that it can reach
    // contextMenuEvent().
    colAccNo.setContextMenuPolicy(Qt::NoContextMenu);
}

void LineGrid::settle() {
    // An account not found in the chart, or an amount that begins with a minus, could bring up a
    // question or a message, so such text stays in the box untaken.
    const bool would_ask =
        cell() == Cell::acc_no ? !typed_account() : cell() >= Cell::debit && box().text().startsWith('-');
    if (has_cursor() && !would_ask)
        confirm_cell();
}

/// Leading blanks count only where the chart has a number that begins with them.
std::optional<Account> LineGrid::typed_account() const {
    const std::string typed = colAccNo.value();
    if (typed.empty())
        return std::nullopt;
    const std::optional<Account> exact = find_account(app_.books(), typed);
    return exact ? exact : find_account(app_.books(), trim(typed));
}

// Enter does not leave the credit cell of a line that has an account but no amount. Other ways of
// leaving do, and so does Enter on a line without an account.
bool LineGrid::take_cell(LeftBy how) {
    // A copy, as the setters below change the line itself and the two are compared at the end.
    const EntryLine before = line();
    bool taken = true;
    if (cell() == Cell::acc_no)
        taken = take_account(how);
    else if (cell() == Cell::tr_desc)
        entry_.lines.set_particular(row(), colTrDesc.value());
    else if (cell() == Cell::docno)
        entry_.lines.set_docno(row(), colDocNo.value());
    else if (cell() == Cell::due_date)
        entry_.lines.set_due_date(row(), colDueDate.value());
    else if (cell() == Cell::debit)
        taken = take_amount(Side::debit, colDebit.value());
    else
        taken = take_amount(Side::credit, colCredit.value()) &&
                (how != LeftBy::enter || line().acc_no.empty() || line().has_amount());
    if (!line().has_values_of(before))
        entry_.checkdrcr();
    redraw();
    return taken;
}

bool LineGrid::take_account(LeftBy how) {
    const std::string typed{trim(colAccNo.value())};
    std::optional<Account> account = typed_account();
    // Clicking away from an unknown number asks nothing, and the line's account is cleared below.
    // Otherwise the user may add the account, and the number is looked up again, because only one
    // that is then in the chart can be taken.
    if (!account && !typed.empty() && how != LeftBy::mouse) {
        if (yesno(app_, app_.locale().decode(typed) + app_.catalogue.msg_add_account, msg_no) &&
            gl_addac(app_, typed))
            account = find_account(app_.books(), typed);
        if (!account)
            return false;
    }
    if (account)
        entry_.lines.set_account(row(), *account);
    else
        entry_.lines.clear_account(row());
    // The box may still hold blanks or an unknown number, so it is set to what the line now has.
    colAccNo.set_value(line().acc_no);
    return true;
}

bool LineGrid::take_amount(Side side, Money amount) {
    if (amount.is_negative())
        tell(app_, EntryRefusal::negative_amount, document_);
    else if (amount != line().amount(side))
        entry_.lines.set_amount(row(), side, amount);
    return !amount.is_negative();
}

void LineGrid::passed_last_line() {
    // A last line without an account gets no successor, so leaving it again and again does not
    // pile up blank lines.
    if (!line().acc_no.empty() && entry_.lines.addline())
        reload();
}

bool LineGrid::cell_key(const QKeyEvent& key) {
    const bool is_enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter on an empty account cell opens the list. With something typed it gives false here, and
    // the grid handles it.
    if (cell() == Cell::acc_no && (key.key() == Qt::Key_F5 || (is_enter && colAccNo.value().empty())))
        lookup_acc_no();
    else if (key.key() == Qt::Key_F5 && cell() == Cell::docno && document_ == Document::voucher)
        lookup_docno();
    else if (key.key() == Qt::Key_F2)
        insertline();
    else if (key.key() == Qt::Key_F3)
        gotoline();
    else if (key.key() == Qt::Key_F6)
        deleteline();
    else if (key.key() == Qt::Key_F7)
        balance_line();
    else
        return false;
    return true;
}

void LineGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (document_ != Document::voucher || !has_cursor() || cell() != Cell::acc_no ||
        !colAccNo.geometry().contains(event->pos()))
        return;
    shortcut_menu(form_, {{text::search, [this] { lookup_acc_no(); }},
                          {},
                          {text::insert, [this] { insertline(); }},
                          {text::remove, [this] { deleteline(); }},
                          {},
                          {text::go_to, [this] { gotoline(); }}});
}

void LineGrid::insertline() {
    if (!confirm_cell() || !entry_.lines.insertline(row()))
        return;
    reload();
    go_to(row(), Cell::acc_no);
}

void LineGrid::gotoline() {
    if (!confirm_cell())
        return;
    const std::string answer = InputValue(app_, text::line_number, pad_left(std::to_string(row() + 1), 4), 6);
    // Lines count from 1 for the user and from 0 here: 3 leads to row 2. Text that is no number
    // becomes 0 and is ignored, and a number above EntryLines::most is brought down to it.
    const std::int64_t number = std::min<std::int64_t>(parse_units(answer, 0).value_or(0), EntryLines::most);
    if (number >= 1 && number <= std::ssize(entry_.lines))
        set_row(number - 1);
}

void LineGrid::deleteline() {
    // Settled, not confirmed, because a line about to go need not pass the checks; the question
    // still names a known account just typed.
    settle();
    if (entry_.lines.size() == 1)
        return popmess(app_, app_.catalogue.msg_only_one);
    const QString named = app_.locale().decode(line().acc_no + " - " + line().acc_name);
    if (!yesno(app_, app_.catalogue.msg_confirm_delete + named, msg_no))
        return;
    entry_.lines.deleteline(row());
    entry_.checkdrcr();
    reload();
}

void LineGrid::balance_line() {
    // A template's grid also counts the lines removed from it, a voucher's only those it shows.
    const std::size_t lines =
        document_ == Document::voucher_template ? entry_.lines.size_with_removed() : entry_.lines.size();
    if (lines < 2)
        return popmess(app_, text::too_few_lines);
    if (cell() < Cell::debit)
        return;
    entry_.lines.balance_with(row());
    entry_.checkdrcr();
    // The cursor goes to the side that now has the amount: debit 0 and credit 50 lead to the
    // credit cell. Without an amount it stays in its column.
    go_to(row(), !line().has_amount() ? cell() : line().debit.is_zero() ? Cell::credit : Cell::debit);
}

void LineGrid::lookup_acc_no() {
    Books& books = app_.books();
    if (!books.chtacc().find("acc_no")) {
        if (!yesno(app_, app_.catalogue.msg_use_sample, msg_no))
            return;
        take_sample_chart(books, app_.app_fulldir() / "SAMPLE");
    }
    // The list starts at the typed account, else at the line's own, else at that of the line
    // above.
    std::string start = typed_account().value_or(Account{line().acc_no}).acc_no;
    if (start.empty() && row() > 0)
        start = entry_.lines[row() - 1].acc_no;
    const auto query = [&] {
        return account_list(books, app_.root, app_.locale(), {}, {}, UnknownTypes::listed);
    };
    const std::optional<Picked> picked = pick_from(app_, {query, {120, 240, 160}, start, "chtacc"}, colAccNo);

    // The list's Add and Edit may have changed the chart.
    entry_.lines.describe_accounts(books);
    redraw();
    if (picked) {
        colAccNo.set_value(picked->key());
        colAccNo.leave(LeftBy::tab);
    }
}

void LineGrid::lookup_docno() {
    const auto query = [&] { return document_balance_list(app_.books(), app_.locale(), line().acc_no); };
    const std::optional<Picked> picked =
        pick_from(app_, {query, {120, 80, 100, 100, 100, 60}, colDocNo.value()}, colDocNo);
    if (!picked)
        return;
    // Has to come before leave(), which stores the new number in the line. Picking the same
    // document again keeps the line's due date.
    if (picked->key() != line().docno)
        entry_.lines.set_due_date(row(), picked->get<DateColumn>("due_date"));
    colDocNo.set_value(picked->key());
    colDocNo.leave(LeftBy::tab);
}

} // namespace tavo
