#include "ledgers/screens/line_list_screen.h"

#include "accounts/screens/gl_upd2.h"

namespace tavo {

LineListScreen::LineListScreen(App& app, const char* window_name, const char* grid_name,
                               std::vector<GridColumn> columns)
    : ListScreen(app, window_name, grid_name, std::move(columns)) {
    grid.on_activate = cmdEditVoucher.on_click;
}

void LineListScreen::edit_voucher() {
    drill_down([this](std::size_t row) {
        const auto [voucher, acc_no, tr_desc, docno, debit, credit] = line(row);
        return gl_upd2(app, {voucher, acc_no, tr_desc, docno, debit, credit});
    });
}

GridColumn particular_column(const Caption& heading) {
    return {.field = "tr_desc", .heading = heading, .width = 240, .stretches = true};
}

} // namespace tavo
