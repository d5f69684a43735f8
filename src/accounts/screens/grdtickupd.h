// The grid in which lines are typed: what it shows, and how the cursor moves through its cells. A real
// box lies over the current cell and takes the focus at once, so that no key falls between two cells.
#pragma once

#include "accounts/rules/entry_lines.h"
#include "dorvanix/controls/boxes.h"

#include <QTableView>

namespace tavo {

enum class Cell { item_no, acc_no, acc_name, tr_desc, docno, due_date, debit, credit };

class grdtickupd : public QTableView {
public:
    /// Not the frame shape of that name.
    using Box = tavo::Box;

    ~grdtickupd() override;

    /// False keeps the cursor out of the grid.
    std::function<bool()> may_enter;
    /// The current line or one of the values has changed.
    Action on_update;

    /// Shows the lines anew after they have been changed from outside.
    void reload();
    /// A grid that is not writable can only be scrolled.
    void set_writable(bool writable);

    /// Counts from 0.
    std::size_t row() const { return row_; }
    /// Makes a line current without checking the cell in hand.
    void set_row(std::size_t row);
    bool has_cursor() const { return form_.focusWidget() == &box(); }
    /// Puts the cursor into the current line's account cell.
    void enter();
    /// Checks and takes the cell in hand as a key that leaves it does, but keeps the cursor there.
    bool confirm_cell();

protected:
    grdtickupd(baseform* form, const EntryLines& lines, bool has_due_dates);

    /// Takes the value of the cell in hand; false keeps the cursor there.
    virtual bool take_cell(LeftBy how) = 0;
    /// The last cell of the last line has been left forwards.
    virtual void passed_last_line() = 0;
    /// True uses the key up.
    virtual bool cell_key(const QKeyEvent& key) = 0;

    Cell cell() const { return cell_; }
    Box& box() const { return *boxes_[static_cast<int>(cell_)]; }
    /// Without checking the cell in hand.
    void go_to(std::size_t row, Cell cell);
    /// Repaints, after a change that leaves the count of lines as it was.
    void redraw();

    baseform& form_;
    CodeBox colAccNo{&form_, "colAccNo", form_.app.company.cosysaccno};
    ctextbox colTrDesc{&form_, "colTrDesc", form_.app.company.cosystrdesc};
    ctextbox colDocNo{&form_, "colDocNo", 16};
    txtdate colDueDate{&form_, "colDueDate"};
    AmountBox colDebit{&form_, "colDebit"};
    AmountBox colCredit{&form_, "colCredit"};

private:
    class Model;

    void set_up_columns();
    void adopt(Box& box);
    bool takes_cursor(std::size_t row, Cell cell) const;
    std::optional<Cell> neighbour(int step) const;
    void fill_box();
    void place_box();
    void move_on(LeftBy how);
    bool moving_key(const QKeyEvent& key);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void pass_to_box(const QMouseEvent& event);
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

    const EntryLines& lines_;
    /// By column; null for those that are only shown.
    std::array<Box*, 8> boxes_{nullptr,   &colAccNo,   nullptr,   &colTrDesc,
                               &colDocNo, &colDueDate, &colDebit, &colCredit};
    std::unique_ptr<Model> model_;
    std::size_t row_ = 0;
    Cell cell_ = Cell::acc_no;
    bool writable_ = false;
    bool stays_ = false;
    /// The box in hand takes the pointer's moves until its button is let go.
    bool passing_ = false;
};

} // namespace tavo
