/*
 * Shows the rows of a look-up query under a box and hands the chosen one back in uretval. Choosing
 * goes through accept, which sets uretval and releases the form, while Escape releases it without
 * setting a result. The find box searches the text columns, starting from the top. After a visit
 * to the table's code screen the query runs again, and rows_ is replaced as a whole.
 */
#include "dorvanix/dialogs/cpoplist.h"

namespace tavo {
namespace {

/// A row's text columns end to end, each at its full width.
std::string joined_text(const ResultSet& rows, std::size_t row) {
    // Nothing separates the columns but their padding: widths 4 and 10 holding "AB" and "Cash"
    // give "AB", two blanks, then "Cash". A search text can therefore match across a column
    // boundary.
    std::string text;
    for (std::size_t index = 0; const Field& column : rows.columns()) {
        if (column.type == FieldType::text)
            text += pad_right(rows.get(row, TextColumn{index}), column.width);
        // Columns of other types count too, so that index stays the column's place in the result
        // set.
        ++index;
    }
    return text;
}

} // namespace

cpoplist::cpoplist(App& app, LookUp look_up, const QWidget& box)
    : frm_no_frame(app, "cpoplist"), look_up_(std::move(look_up)),
      rows_(std::make_shared<ResultSet>(look_up_.query())) {
    cmdFind.setToolTip(say(Text{"Locate to the match record", "尋找匹配的記錄", "寻找匹配的记录"}));
    cmdNext.setToolTip(
        say(Text{"Find the next match record", "尋找下一個匹配的記錄", "寻找下一个匹配的记录"}));
    cmdOK.setToolTip(say(Text{"Select the current record", "選取當前的記錄", "选取当前的记录"}));
    cmdCancel.setToolTip(say(Text{"Close and exit", "關閉並返回", "关闭并返回"}));
    cmdAdd.setToolTip(say(Text{"Add new record", "新增記錄", "新增记录"}));
    cmdEdit.setToolTip(say(Text{"Re-edit the record", "修改記錄", "修改记录"}));

    const auto screen = app.code_screens.find(lower_ascii(trim(look_up_.table)));
    // For a table without a code screen the test stops here, before screen->second is read, and
    // both buttons stay disabled.
    const bool may_change = screen != app.code_screens.end() &&
                            get_selected(app.books(), app.user.gcuserid, screen->second.menu_code);
    cmdAdd.setEnabled(may_change);
    cmdEdit.setEnabled(may_change);
    // There is no search text to repeat until matchrec has found a row.
    cmdNext.setEnabled(false);

    txtFindStr.show_characters(0);
    txtFindStr.on_leave = [this](LeftBy how) {
        if (how == LeftBy::enter)
            matchrec();
        focus(lstPopupList);
        return true;
    };
    lstPopupList.on_activate = [this] { accept(); };
    // What the operator typed after Enter or Esc was meant for the list, not for the box under it.
    lstPopupList.on_key = [this](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        if (lstPopupList.current_row())
            accept();
        this->app.desktop.discard_typed_ahead();
        // Uses the key up even when no row is current, and keeps the grid from answering the same
        // Enter with on_activate.
        return true;
    };
    lstPopupList.show_lines(12);
    on_key(Qt::Key_Escape, [this] {
        release();
        this->app.desktop.discard_typed_ahead();
    });
    place_under(box);
    body(Down{lstPopupList, ctoolsbar{txtFindStr, cmdFind, cmdNext, cmdOK, cmdCancel, cmdAdd, cmdEdit}});
    show_rows(look_up_.current);
}

std::vector<GridColumn> cpoplist::columns() const {
    std::vector<GridColumn> shown;
    // The number of columns already added picks the next field, so widths pair with the query's
    // columns in order, and there must not be more of them.
    for (const int width : look_up_.widths)
        shown.push_back({.field = rows_->columns().at(shown.size()).name, .width = width});
    // Needs at least one width. A last width of 0 keeps that column from stretching.
    shown.back().stretches = shown.back().width > 0;
    return shown;
}

// A blank key leaves the grid's first row current. A key that no row has leaves none current, so
// accept then returns no choice.
void cpoplist::show_rows(std::string_view key) {
    lstPopupList.show_rows(rows_);
    if (is_blank(key))
        return;
    std::size_t row = 0;
    while (row < rows_->size() && rows_->get(row, TextColumn{0}) != trim_right(key))
        ++row;
    lstPopupList.set_current_row(row < rows_->size() ? std::optional{row} : std::nullopt);
}

void cpoplist::matchrec() {
    if (const std::string typed = txtFindStr.value(); !is_blank(typed) && !rows_->empty()) {
        // Upper case on both sides, in the result set's own code page, makes the search ignore
        // case.
        search_text_ = rows_->code_page().upper(trim(typed));
        cmdNext.setEnabled(highlight_match(0));
    }
}

/// Searches from a row to the end, and then from the top.
bool cpoplist::highlight_match(std::size_t from) {
    focus(lstPopupList);
    const CodePage code_page = rows_->code_page();
    for (std::size_t step = 0; step < rows_->size(); ++step) {
        // With 5 rows and a start at 3 the order is 3, 4, 0, 1, 2. A start equal to the row count
        // wraps to 0, and an empty list never gets here.
        const std::size_t row = (from + step) % rows_->size();
        if (code_page.contains(code_page.upper(joined_text(*rows_, row)), search_text_)) {
            lstPopupList.set_current_row(row);
            return true;
        }
    }
    return false;
}

void cpoplist::edit() {
    if (const std::optional<std::size_t> row = lstPopupList.current_row())
        open_code_screen(Picked{rows_, *row}.key());
}

void cpoplist::open_code_screen(std::string_view code) {
    const std::optional<std::size_t> row = lstPopupList.current_row();
    // Kept as a key, since the row's number may differ once the query has run again.
    const std::string highlighted = row ? Picked{rows_, *row}.key() : "";
    app.code_screens.at(lower_ascii(trim(look_up_.table))).open(code);
    rows_ = std::make_shared<ResultSet>(look_up_.query());
    show_rows(highlighted);
    focus(lstPopupList);
}

// A row with an empty key closes the list just as having no current row does, leaving uretval as
// it was.
void cpoplist::accept() {
    if (const std::optional<std::size_t> row = lstPopupList.current_row();
        row && !Picked{rows_, *row}.key().empty())
        uretval = Picked{rows_, *row};
    release();
}

} // namespace tavo
