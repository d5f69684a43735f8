/*
 * Carries an enquiry list from its first rows through rereads to the screens opened from it. A
 * derived constructor ends with open_on, and its refresh() is expected to pass new rows to
 * replace_rows.
 */
#include "ledgers/screens/list_screen.h"

#include "dorvanix/report_output.h"

namespace tavo {

ListScreen::ListScreen(App& app, const char* window_name, const char* grid_name,
                       std::vector<GridColumn> columns)
    : baseform(app, window_name, {}), grid(this, grid_name, std::move(columns)) {
    design_size(960, 560);
    close_on_escape();
}

bool ListScreen::open_on(std::shared_ptr<const ResultSet> rows, int icon) {
    if (rows->empty()) {
        message_box(app, catalogue.msg_none_record, icon);
        release();
        return false;
    }
    grid.show_rows(std::move(rows));
    focus(grid);
    return true;
}

void ListScreen::replace_rows(std::shared_ptr<const ResultSet> rows) {
    // Must be read before show_rows changes the grid. Without a current row, 0 picks the first.
    const std::size_t current = grid.current_row().value_or(0);
    grid.show_rows(std::move(rows));
    grid.set_current_row(current);
    focus(grid);
}

void ListScreen::drill_down(const std::function<bool(std::size_t)>& screen) {
    const std::optional<std::size_t> row = grid.current_row();
    if (!row)
        return;
    bool changed = false;
    hidden_during([&] { changed = screen(*row); });
    focus(grid);
    if (changed) {
        // Set before the reread, so the caller still learns of the change if refresh() throws.
        uretval = true;
        refresh();
    }
}

void ListScreen::preview(Report report) {
    hidden_during([&] { preview_report(app, std::move(report)); });
    focus(grid);
}

} // namespace tavo
