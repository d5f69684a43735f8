/*
 * Gives row activation and the Edit button one handler, which has the derived view turn the row
 * number into a ListedLine for gl_upd2.
 */
#include "ledgers/screens/line_list_screen.h"

#include "accounts/screens/gl_upd2.h"

namespace tavo {

LineListScreen::LineListScreen(App& app, const char* window_name, const char* grid_name,
                               std::vector<GridColumn> columns)
    : ListScreen(app, window_name, grid_name, std::move(columns)) {
    grid.on_activate = cmdEditVoucher.on_click;
}

void LineListScreen::edit_voucher() {
    drill_down([this](std::size_t row) { return gl_upd2(app, line(row)); });
}

} // namespace tavo
