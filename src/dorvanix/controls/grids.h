// Grids and lists: views on a result set, as quick with a million rows as with ten.
#pragma once

#include "dorvanix/forms/baseform.h"
#include "platform/store/result_set.h"

#include <QElapsedTimer>
#include <QTableView>

namespace tavo {

struct GridColumn {
    /// The result set's column. Its type decides the alignment; a logical one shows a tick.
    std::string field;
    Caption heading;
    /// On an unscaled screen. A column grows to fit its heading, and one of numbers to fit its figures.
    int width = 100;
    /// Takes the spare room.
    bool stretches = false;
    bool shows_zero = false;
    QString null_text;
    /// What to show for a row instead of the field's own value.
    std::function<QString(std::size_t row)> text;
};

/// A read-only grid. Rows count from 0.
class grdviewer : public QTableView {
public:
    grdviewer(baseform* form, const char* name, std::vector<GridColumn> columns);
    ~grdviewer() override;

    /// The current row or column has changed, by the operator's doing or the screen's.
    Action on_move;
    /// Enter or a double click, while a row is current.
    Action on_activate;
    /// Sees each key first; true uses it up.
    std::function<bool(const QKeyEvent&)> on_key;
    Action on_shortcut_menu;

    /// Shows the rows, the first of them current. After changing cells in place, call `redraw` instead.
    void show_rows(std::shared_ptr<const ResultSet> rows);
    /// Hides all rows but these, which ascend. Rows keep their numbers, and the current one stays if it can.
    void show_only(std::vector<std::size_t> rows);
    void redraw() { viewport()->update(); }
    const ResultSet& rows() const { return *rows_; }

    std::optional<std::size_t> current_row() const;
    /// A hidden row means the next, one past the end the last; nothing means that no row is current.
    void set_current_row(std::optional<std::size_t> row);

    /// Asks for room for this many rows.
    void show_lines(int count) { lines_ = count; }
    QSize sizeHint() const override;

protected:
    class Model;

    void keyPressEvent(QKeyEvent* key) override;
    void keyboardSearch(const QString&) override {}

    baseform& form_;
    std::unique_ptr<Model> model_;

private:
    void fit_figures();
    void share_spare_room();
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    std::vector<GridColumn> columns_;
    std::shared_ptr<const ResultSet> rows_ = std::make_shared<ResultSet>();
    int lines_ = 10;
};

/// A grid whose logical column the operator ticks with a click or the space bar.
class grdeditor : public grdviewer {
public:
    grdeditor(baseform* form, const char* name, std::vector<GridColumn> columns);

    /// Must change the row's value in the result set; the grid redraws it.
    std::function<void(std::size_t row)> on_toggle;

private:
    void toggle();
    void keyPressEvent(QKeyEvent* key) override;
};

/// A list without headings, in which typing finds the row whose first column begins with what is typed.
class clist : public grdviewer {
public:
    clist(baseform* form, const char* name, std::vector<GridColumn> columns);

private:
    void keyboardSearch(const QString& typed) override;

    QString searched_;
    QElapsedTimer since_last_key_;
};

/// A cell as a grid shows it.
QString shown_text(const Value& value, const Locale& locale, bool shows_zero = false);

} // namespace tavo
