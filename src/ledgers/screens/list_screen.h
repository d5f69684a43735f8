// The frame of the enquiry views: a grid above a strip of buttons, and the way down to the next screen.
#pragma once

#include "dorvanix/dialogs/prompts.h"
#include "ledgers/screens/line_columns.h"
#include "platform/report/report.h"

namespace tavo {

class ListScreen : public baseform {
public:
    /// A voucher was saved or deleted in a screen below this one.
    bool uretval = false;

protected:
    static constexpr Text edit_caption{"\\<Edit", "修改(\\<E)"};
    static constexpr Text print_caption{"\\<Print", "列印(\\<P)"};
    static constexpr Text refresh_caption{"\\<Refresh", "刷新(\\<R)"};
    static constexpr Text exit_caption{"E\\<xit", "退出(\\<X)"};

    /// Esc closes the screen.
    ListScreen(App& app, const char* window_name, const char* grid_name, std::vector<GridColumn> columns);

    /// Reads the rows again.
    virtual void refresh() = 0;

    /// For the constructor. Without a row it says so, and the screen never shows.
    bool open_on(std::shared_ptr<const ResultSet> rows, int icon = msg_stopsign);
    /// The current row keeps its number; the last one is current when the list has become too short.
    void replace_rows(std::shared_ptr<const ResultSet> rows);

    /// Opens a screen on the current row, if there is one, with this screen out of sight. When it answers
    /// true, a voucher has changed: the rows are read again, and the caller will hear of it too.
    void drill_down(const std::function<bool(std::size_t row)>& screen);
    void preview(Report report);

    grdviewer grid;
    cbutton cmdRefresh{this, "cmdRefresh", refresh_caption, "refresh", [this] { refresh(); }};
};

} // namespace tavo
