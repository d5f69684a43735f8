// A view whose rows are voucher lines: Edit, Enter and a double click open the current line's voucher.
#pragma once

#include "gl_lib/listed_line.h"
#include "ledgers/screens/list_screen.h"

namespace tavo {

class LineListScreen : public ListScreen {
protected:
    LineListScreen(App& app, const char* window_name, const char* grid_name, std::vector<GridColumn> columns);

    virtual ListedLine line(std::size_t row) const = 0;

    cbutton cmdEditVoucher{this, "cmdEditVoucher", edit_caption, "edit", [this] { edit_voucher(); }};
    cmdclose cmdClose{this, "cmdClose", exit_caption};

private:
    void edit_voucher();
};

} // namespace tavo
