/*
 * Edits accounting lines in a table whose cells are painted by a model, with one text box per
 * editable column laid over the cell in hand. The pair row_ and cell_ names that cell, and go_to
 * puts a cell in hand by filling, placing and focusing its box. Leaving a box first has its value
 * taken; then the grid moves to the next cell, unless the mouse or confirm_cell asked it to stay
 * out of the way. The lines belong to the owner, who must call reload after adding or removing
 * any.
 */
#include "accounts/screens/grdtickupd.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace tavo {
namespace {

constexpr int row_height = 20;
constexpr QColor current_line{214, 234, 234};

/// In the order of Cell.
constexpr struct {
    Text heading;
    // A design width, which passes through form_.px before it is used.
    int width;
    Qt::AlignmentFlag alignment = Qt::AlignLeft;
} columns[] = {
    {{"No.", "序"}, 42, Qt::AlignRight},
    {{"Account No.", "科目編號", "科目编号"}, 92},
    {{"Account Name", "科目名稱", "科目名称"}, 184},
    {{"Particular", "交易摘要"}, 100},
    {{"Ctrl Document", "控制文檔", "控制文档"}, 120},
    {{"Due Date", "付款限期"}, 86},
    {{"Debit", "借方"}, 116, Qt::AlignRight},
    {{"Credit", "貸方", "贷方"}, 116, Qt::AlignRight},
};

// Cell values double as column indexes, so columns, boxes_ and the texts built in the model must
// all keep the same order.
constexpr int column_of(Cell cell) {
    return static_cast<int>(cell);
}

// A zero amount is left blank, so a line with only a debit shows nothing under credit.
QString blank_when_zero(Money amount) {
    return amount.is_zero() ? QString{} : grouped_text(amount);
}

} // namespace

// Holds no line data and reads the grid's lines at the moment of painting. Only the row count is
// its own.
class grdtickupd::Model : public QAbstractTableModel {
public:
    explicit Model(grdtickupd& grid) : grid_(grid) {}

    // Qt must be told of a new row count through a reset. Because the count is kept apart,
    // rowCount does not change under the view when the owner alters the lines.
    void count_lines() {
        beginResetModel();
        rows_ = static_cast<int>(grid_.lines_.size());
        endResetModel();
    }

    int rowCount(const QModelIndex&) const override { return rows_; }
    int columnCount(const QModelIndex&) const override { return std::size(columns); }

    QVariant data(const QModelIndex& cell, int role) const override {
        const std::size_t row = cell.row();
        // The owner may have shortened the lines before reload is called, so the row is checked
        // against the real size and not against rows_.
        if (role == Qt::DisplayRole && row < grid_.lines_.size())
            return text(row, static_cast<Cell>(cell.column()));
        // Tested before the column colour, so the current line is marked across its full width,
        // including the columns that have no box.
        if (role == Qt::BackgroundRole && row == grid_.row_)
            return current_line;
        if (role == Qt::BackgroundRole && !grid_.boxes_[cell.column()])
            return colour::form;
        return role == Qt::TextAlignmentRole ? alignment(cell.column()) : QVariant{};
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical)
            return {};
        if (role == Qt::DisplayRole)
            return grid_.form_.say(columns[column].heading);
        return role == Qt::TextAlignmentRole ? alignment(column) : QVariant{};
    }

private:
    static QVariant alignment(int column) { return (Qt::AlignVCenter | columns[column].alignment).toInt(); }

    QString text(std::size_t row, Cell cell) const {
        const EntryLine& line = grid_.lines_[row];
        const Locale locale = grid_.form_.locale();
        const QString texts[] = {QString::number(row + 1),     locale.decode(line.acc_no),
                                 locale.decode(line.acc_name), locale.decode(line.tr_desc),
                                 locale.decode(line.docno),    locale(line.due_date),
                                 blank_when_zero(line.debit),  blank_when_zero(line.credit)};
        return texts[column_of(cell)];
    }

    grdtickupd& grid_;
    int rows_ = 0;
};

grdtickupd::grdtickupd(baseform* form, const EntryLines& lines, bool has_due_dates)
    : QTableView(form), form_(*form), lines_(lines), model_(std::make_unique<Model>(*this)) {
    setObjectName("grdGLupd");
    setModel(model_.get());
    // The view itself takes no keyboard focus; typing goes to the boxes.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    set_up_columns();
    setColumnHidden(column_of(Cell::due_date), !has_due_dates);
    for (Box* box : boxes_)
        if (box)
            adopt(*box);
    // Leaving the credit cell goes on to the next line, so a full box waits for the operator's
    // key.
    colCredit.leaves_when_filled = false;
    // Hides the box once the focus has moved to another widget of the same form.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, const QWidget* now) {
        // While another screen is in front, the box stays, with what has been typed.
        if (!form_.is_released() && form_.isAncestorOf(now) && now != &box())
            box().hide();
    });
}

// The order matters: members are destroyed before the base view. The focus signal is cut first, so
// that it cannot reach a half-destroyed grid, and the view then lets go of the box and the model
// that are about to vanish.
grdtickupd::~grdtickupd() {
    disconnect(qApp, nullptr, this, nullptr);
    setFocusProxy(nullptr);
    setModel(nullptr);
}

void grdtickupd::set_up_columns() {
    verticalHeader()->hide();
    // The minimum is lowered first, because the style's own minimum could otherwise make the rows
    // taller than asked.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(form_.px(row_height));
    QHeaderView& header = *horizontalHeader();
    header.setFont(form_.font());
    header.setSectionsClickable(false);
    header.setSectionResizeMode(QHeaderView::Fixed);
    header.setSectionResizeMode(column_of(Cell::tr_desc), QHeaderView::Stretch);
    for (int column = 0; column < std::ssize(columns); ++column)
        setColumnWidth(column, form_.px(columns[column].width));
    // Room for the longest account number: ten characters need 8 * 10 + 12 = 92, which is the
    // normal width, while twelve need 108 and widen the column.
    const int widest_account = form_.px(8 * form_.app.company.cosysaccno + 12);
    setColumnWidth(column_of(Cell::acc_no), std::max(columnWidth(column_of(Cell::acc_no)), widest_account));
}

void grdtickupd::adopt(Box& box) {
    // As a child of the viewport, the box shares the coordinates in which the view reports its
    // cells.
    box.setParent(viewport());
    box.hide();
    box.setFrame(false);
    box.setFont(form_.font());
    box.setTextMargins(1, 0, 1, 0);
    box.setFocusPolicy(Qt::ClickFocus);
    box.on_key = [this](const QKeyEvent& key) {
        // The scroll bar may have carried the current line out of sight, so the line is brought
        // back before the key acts on it.
        scrollTo(model_->index(row_, 0));
        return cell_key(key) || moving_key(key);
    };
    // False means that the box must not pass the focus on, either because the value was refused or
    // because the grid has already moved. True leaves the next step to the caller, as for the
    // mouse and for confirm_cell.
    box.on_leave = [this](LeftBy how) {
        if (!take_cell(how))
            return false;
        if (how == LeftBy::mouse || stays_)
            return true;
        move_on(how);
        return false;
    };
}

void grdtickupd::reload() {
    const int scrolled = verticalScrollBar()->value();
    model_->count_lines();
    // Laid out at once, so the scroll bar's range fits the new rows before its old position is put
    // back.
    doItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    set_row(row_);
}

void grdtickupd::redraw() {
    viewport()->update();
    if (on_update)
        on_update();
}

void grdtickupd::set_writable(bool writable) {
    writable_ = writable;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, writable ? colour::entry : colour::form);
    setPalette(colours);
}

void grdtickupd::set_row(std::size_t row) {
    // Rows past the end fall back to the last line: with five lines, row 9 becomes 4. The empty
    // case is separate because size minus one would wrap around.
    row_ = lines_.empty() ? 0 : std::min(row, lines_.size() - 1);
    if (has_cursor() && !lines_.empty())
        return go_to(row_, cell_);
    scrollTo(model_->index(row_, 0));
    redraw();
}

void grdtickupd::enter() {
    // A read-only grid does not ask may_enter, which can put up a message.
    if (writable_ && may_enter())
        go_to(row_, Cell::acc_no);
}

bool grdtickupd::confirm_cell() {
    // While stays_ is set, on_leave takes the value without moving on. The rollback restores the
    // flag whichever way the method returns.
    const QScopedValueRollback stay{stays_, true};
    return !has_cursor() || box().try_leave(LeftBy::tab);
}

void grdtickupd::go_to(std::size_t row, Cell cell) {
    // Has to be fetched first, since box() depends on cell_, which changes below.
    Box& left = box();
    row_ = row;
    // A cell that cannot take the cursor gives way to one that can: those left of the particulars
    // go to the account, the others to the particulars. A click on the account name thus lands on
    // the account number.
    cell_ = takes_cursor(row, cell) ? cell : cell < Cell::tr_desc ? Cell::acc_no : Cell::tr_desc;
    scrollTo(model_->index(row_, 0));
    // The box is shown before it is focused, because a hidden widget cannot take the focus. The
    // old box is hidden last, so the focus does not stray to another widget in between.
    fill_box();
    place_box();
    box().show();
    form_.focus(box());
    // A click on the scroll bar then leaves the focus where it is.
    setFocusProxy(&box());
    if (&left != &box())
        left.hide();
    redraw();
}

// A cell needs a box and a visible column, and the two document cells also need a line marked with
// ctrl_docno.
bool grdtickupd::takes_cursor(std::size_t row, Cell cell) const {
    const bool is_document = cell == Cell::docno || cell == Cell::due_date;
    return boxes_[column_of(cell)] && !isColumnHidden(column_of(cell)) &&
           (!is_document || lines_[row].ctrl_docno);
}

/// The next cell of the current line, to the right (1) or to the left (-1), that takes the cursor.
std::optional<Cell> grdtickupd::neighbour(int step) const {
    // On a line without ctrl_docno, a step to the right from the particulars skips both document
    // cells and lands on the debit.
    for (int column = column_of(cell_) + step; column >= 0 && column < std::ssize(boxes_); column += step)
        if (takes_cursor(row_, static_cast<Cell>(column)))
            return static_cast<Cell>(column);
    return std::nullopt;
}

void grdtickupd::fill_box() {
    const EntryLine& line = lines_[row_];
    colAccNo.set_value(line.acc_no);
    colTrDesc.set_value(line.tr_desc);
    colDocNo.set_value(line.docno);
    colDueDate.set_value(line.due_date);
    colDebit.set_value(line.debit);
    colCredit.set_value(line.credit);
}

void grdtickupd::place_box() {
    const int column = column_of(cell_);
    box().move(columnViewportPosition(column), rowViewportPosition(row_));
    // One pixel less each way leaves the grid lines visible, and the lower bound keeps a collapsed
    // column from giving a negative size.
    box().setFixedSize(std::max(0, columnWidth(column) - 1), std::max(0, rowHeight(row_) - 1));
}

// Tries the same line first, then the neighbouring one. Going back from the first cell leads to
// the credit of the line above or, on the first line, out of the grid.
void grdtickupd::move_on(LeftBy how) {
    if (const std::optional<Cell> next = neighbour(how == LeftBy::back ? -1 : 1))
        return go_to(row_, *next);
    if (how == LeftBy::back)
        return row_ > 0 ? go_to(row_ - 1, Cell::credit) : form_.focus_next(false);
    // The handler may add a line, so the size is read again afterwards. With three lines and the
    // cursor on the last, the row becomes 3 if one was added and stays 2 if not.
    if (row_ + 1 == lines_.size())
        passed_last_line();
    go_to(std::min(row_ + 1, lines_.size() - 1), Cell::acc_no);
}

bool grdtickupd::moving_key(const QKeyEvent& key) {
    // One line less than fits, so a line of the old page stays in view: a height of 400 with rows
    // of 20 moves by 19. At least one line is moved.
    const int page = std::max(1, viewport()->height() / rowHeight(row_) - 1);
    const std::map<int, int> lines_by_key{
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    const auto lines = lines_by_key.find(key.key());
    // Left and Right change cells only at the very end of the text, with nothing selected and
    // Shift up; otherwise the box keeps them for its own cursor.
    const bool is_plain = !box().hasSelectedText() && !key.modifiers().testFlag(Qt::ShiftModifier);
    const bool left = is_plain && key.key() == Qt::Key_Left && box().cursorPosition() == 0;
    const bool right =
        is_plain && key.key() == Qt::Key_Right && box().cursorPosition() == box().text().size();
    if (lines == lines_by_key.end() && !left && !right)
        return false;
    // The key counts as handled even when the value is refused, so the box does not act on it as
    // well.
    if (!confirm_cell())
        return true;
    // At the outermost cell there is no neighbour, and the same cell is put in hand again.
    if (left || right)
        go_to(row_, neighbour(left ? -1 : 1).value_or(cell_));
    else
        set_row(std::max(0, static_cast<int>(row_) + lines->second));
    return true;
}

/// A press in a cell that is not in hand puts it in hand, and its box then takes the press and the drag that
/// may follow as if they had been made on it: a click leaves all that the cell holds selected, and a drag
/// selects what it drags.
void grdtickupd::mousePressEvent(QMouseEvent* event) {
    const QModelIndex clicked = indexAt(event->position().toPoint());
    // Cleared before the hook, because a message shown from there may let other mouse events
    // through.
    passing_ = false;
    form_.run_hook([&] {
        QWidget* const held = form_.focusWidget();
        if (held)
            held->setFocus();
        if (!clicked.isValid())
            return;
        // A read-only grid only marks the clicked line. Otherwise the value in hand must be
        // accepted first, and may_enter is asked only when the cursor comes from outside the grid.
        if (!writable_)
            set_row(clicked.row());
        else if (form_.leave_current_box(LeftBy::mouse) && (has_cursor() || may_enter()))
            go_to(clicked.row(), static_cast<Cell>(clicked.column()));
    });
    // Not when a message has come between and the button has been let go on it.
    passing_ = event->button() == Qt::LeftButton &&
               QGuiApplication::mouseButtons().testFlag(Qt::LeftButton) && has_cursor() &&
               box().geometry().contains(event->position().toPoint());
    // Not passed on when go_to fell back to another cell: a click on the account name puts the
    // account in hand, but the press lies outside that box.
    if (passing_)
        pass_to_box(*event);
}

void grdtickupd::mouseMoveEvent(QMouseEvent* event) {
    if (passing_ && event->buttons().testFlag(Qt::LeftButton))
        pass_to_box(*event);
}

void grdtickupd::mouseReleaseEvent(QMouseEvent* event) {
    // The flag is cleared while it is read, so one press hands over a single release.
    if (std::exchange(passing_, false))
        pass_to_box(*event);
    else
        QTableView::mouseReleaseEvent(event);
}

void grdtickupd::pass_to_box(const QMouseEvent& event) {
    // The cursor may have left the grid since the press, and then no box is there to receive the
    // event.
    if (!has_cursor())
        return;
    QMouseEvent passed{event.type(),          box().mapFrom(viewport(), event.position()),
                       event.scenePosition(), event.globalPosition(),
                       event.button(),        event.buttons(),
                       event.modifiers(),     event.pointingDevice()};
    // The toolkit tells a double click by the time of the press before it.
    passed.setTimestamp(event.timestamp());
    QApplication::sendEvent(&box(), &passed);
}

void grdtickupd::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // The box is a widget over the cells and not part of the painted table, so it is placed over
    // its cell again after each scroll.
    place_box();
}

void grdtickupd::updateGeometries() {
    QTableView::updateGeometries();
    // Changed sizes can move or widen the cell in hand, and the box follows once the view has
    // worked out its new geometry.
    place_box();
}

} // namespace tavo
