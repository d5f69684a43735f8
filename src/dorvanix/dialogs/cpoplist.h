// The pop-up list from which the operator picks a code.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/grids.h"

namespace tavo {

struct LookUp {
    /// The rows in the order to be shown; the first column is the key, as text. Runs again after Add or Edit.
    std::function<ResultSet()> query;
    /// Of the columns shown, from the first on; 0 hides one.
    std::vector<int> widths;
    /// The key to highlight; empty for the first row.
    std::string current;
    /// "chtacc" or "journal" enables Add and Edit, for a user with the right to that screen.
    std::string table;
};

/// The row that the operator has picked.
struct Picked {
    std::shared_ptr<const ResultSet> rows;
    std::size_t row;

    std::string key() const { return std::string{rows->get(row, TextColumn{0})}; }
    /// `picked.get<DateColumn>("tr_date")`
    template <class Column>
    auto get(std::string_view column) const {
        return rows->get(row, Column{rows->column(column)});
    }
};

class cpoplist : public frm_no_frame {
public:
    cpoplist(App& app, LookUp look_up, const QWidget& box);

    std::optional<Picked> uretval;

private:
    std::vector<GridColumn> columns() const;
    void show_rows(std::string_view key);
    void matchrec();
    bool highlight_match(std::size_t from);
    void open_code_screen(std::string_view code);
    void edit();
    void accept();

    LookUp look_up_;
    std::shared_ptr<const ResultSet> rows_;
    std::string search_text_;

    clist lstPopupList{this, "lstPopupList", columns()};
    ctextbox txtFindStr{this, "txtFindStr", 60};
    cbutton cmdFind{this, "cmdFind", {}, "look", [this] { matchrec(); }};
    cbutton cmdNext{this, "cmdNext", {}, "wzlocate", [this] {
                        highlight_match(lstPopupList.current_row().value_or(0) + 1);
                    }};
    cbutton cmdOK{this, "cmdOK", {}, "_save", [this] { accept(); }};
    cbutton cmdCancel{this, "cmdCancel", {}, "_cancel", [this] { release(); }};
    cbutton cmdAdd{this, "cmdAdd", {}, "insert", [this] { open_code_screen({}); }};
    cbutton cmdEdit{this, "cmdEdit", {}, "edit", [this] { edit(); }};
};

/// Opens the list under the box. Nothing when the operator cancels.
inline std::optional<Picked> pick_from(App& app, LookUp look_up, const QWidget& box) {
    return run_modal<cpoplist>(app, std::move(look_up), box);
}

} // namespace tavo
