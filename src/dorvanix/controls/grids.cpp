/*
 * Read-only tables over a shared result set, with one variant for ticking rows and one for finding
 * a row by typing. The model translates between lines on the screen and rows of the set, which
 * differ once `show_only` has narrowed the grid; callers deal in rows. `show_rows` resets the
 * model, widens the figure columns, gives one column the spare room and then makes the first row
 * current, in that order. Moves, Enter and double clicks reach the program as hooks run through
 * the form.
 */
#include "dorvanix/controls/grids.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace tavo {
namespace {

constexpr int row_height = 22;
constexpr int cell_padding = 14;
constexpr int search_milliseconds = 1000;
/// Follows figures and their headings, which would else touch the next column. Plain blanks take no room
/// there.
const QString figure_gap{2, QChar::Nbsp};

/// The whole current row is painted as selected, so no cell needs a focus frame.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& cell) const override {
        QStyleOptionViewItem plain = option;
        plain.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        QStyledItemDelegate::paint(painter, plain, cell);
    }

private:
    // The base call comes first, since it fills in the alignment and the text from the model. The
    // gap goes into the painted text only, so what `data()` gives, and a copy takes, stays without
    // it.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override {
        QStyledItemDelegate::initStyleOption(option, cell);
        if (option->displayAlignment & Qt::AlignRight)
            option->text += figure_gap;
    }
};

} // namespace

// A zero gives an empty text unless `shows_zero` is set, and so does any kind of value not tested
// for here. A number without decimals is not grouped: 12500 units show as 12500.
QString shown_text(const Value& value, const Locale& locale, bool shows_zero) {
    if (const auto* bytes = std::get_if<std::string_view>(&value))
        return locale.decode(*bytes);
    if (const auto* date = std::get_if<Date>(&value))
        return locale(*date);
    if (const auto* number = std::get_if<Decimal>(&value); number && (shows_zero || number->units != 0))
        return number->decimals == 0 ? QString::number(number->units) : grouped_text(*number);
    return {};
}

// Holds just the field of each column and the narrowing; the rows and the columns themselves
// belong to the grid.
class grdviewer::Model : public QAbstractTableModel {
public:
    explicit Model(grdviewer& grid) : grid_(grid) {}

    void show(std::shared_ptr<const ResultSet> rows) {
        // Looked up before the reset begins, so a lookup that throws leaves the old rows in place.
        std::vector<ColumnIndex> fields;
        for (const GridColumn& column : grid_.columns_)
            fields.push_back(rows->column(column.field));
        beginResetModel();
        fields_ = std::move(fields);
        grid_.rows_ = std::move(rows);
        only_.reset();
        endResetModel();
    }

    // `rows` must be in ascending order, because `line_of` finds its way by binary search.
    void show_only(std::vector<std::size_t> rows) {
        beginResetModel();
        only_ = std::move(rows);
        endResetModel();
    }

    // A line of the grid shows a row of the result set.
    std::size_t lines() const { return only_ ? only_->size() : grid_.rows().size(); }
    std::size_t row_on(int line) const { return only_ ? (*only_)[line] : line; }
    // A row that is not shown gives the line of the next one that is. With {2, 5, 9}, row 5 gives
    // 1, row 6 gives 2 and row 12 gives 3, which is past the end and has to be cut back by the
    // caller.
    std::size_t line_of(std::size_t row) const {
        return only_ ? std::ranges::lower_bound(*only_, row) - only_->begin() : row;
    }

    ColumnIndex field(int column) const { return fields_[column]; }
    // Headings may be asked for before any rows are shown, when there are no fields yet; every
    // column then counts as text.
    FieldType type_of(int column) const {
        return fields_.empty() ? FieldType::text : grid_.rows().columns()[fields_[column].index].type;
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(lines()); }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(grid_.columns_.size()); }

    QVariant data(const QModelIndex& cell, int role) const override {
        // The copy key asks for the current cell also when there is none.
        if (!cell.isValid())
            return {};
        const GridColumn& column = grid_.columns_[cell.column()];
        const Value value = grid_.rows().value(row_on(cell.row()), fields_[cell.column()]);
        if (role == Qt::TextAlignmentRole)
            return alignment(cell.column());
        // A null logical shows as not ticked. A column with a `text` function shows that text
        // instead of a tick box.
        if (role == Qt::CheckStateRole && type_of(cell.column()) == FieldType::logical && !column.text)
            return value == Value{true} ? Qt::Checked : Qt::Unchecked;
        if (role != Qt::DisplayRole)
            return {};
        // The function gets the row of the result set, not the line on the screen.
        if (column.text)
            return column.text(row_on(cell.row()));
        return value == Value{} ? column.null_text
                                : shown_text(value, grid_.form_.locale(), column.shows_zero);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return grid_.form_.say(grid_.columns_[section].heading) +
                   (type_of(section) == FieldType::number ? figure_gap : "");
        return orientation == Qt::Horizontal && role == Qt::TextAlignmentRole ? alignment(section)
                                                                              : QVariant{};
    }

private:
    QVariant alignment(int column) const {
        return (Qt::AlignVCenter | (type_of(column) == FieldType::number ? Qt::AlignRight : Qt::AlignLeft))
            .toInt();
    }

    grdviewer& grid_;
    std::vector<ColumnIndex> fields_;
    std::optional<std::vector<std::size_t>> only_;
};

grdviewer::grdviewer(baseform* form, const char* name, std::vector<GridColumn> columns)
    : QTableView(form), form_(*form), model_(std::make_unique<Model>(*this)), columns_(std::move(columns)) {
    setObjectName(name);
    setModel(model_.get());
    setItemDelegate(new RowDelegate{this});
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    // Tab leaves the grid instead of going from cell to cell.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(form->px(row_height));
    horizontalHeader()->setFont(form->font());
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(0);

    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::Base, colour::entry);
    colours.setColor(QPalette::Inactive, QPalette::Base, colour::entry);
    setPalette(colours);

    for (int index = 0; GridColumn & column : columns_) {
        const int heading = QFontMetrics{form->font()}.horizontalAdvance(form->say(column.heading));
        // From here on `width` holds what `px` returned and must not go through it again. A width
        // of 0 stays 0 whatever the heading. If `px` returned its argument, 40 under a heading of
        // 52 would become 52 + 14 = 66.
        column.width =
            column.width == 0 ? 0 : std::max(form->px(column.width), heading + form->px(cell_padding));
        setColumnWidth(index++, column.width);
    }
    connect(this, &QTableView::doubleClicked, [this] { form_.run_hook(on_activate); });
}

grdviewer::~grdviewer() {
    // Emptied first, so that a change of the current cell while the model is taken away cannot run
    // the hook on a grid being destroyed.
    on_move = {};
    setModel(nullptr);
}

void grdviewer::show_rows(std::shared_ptr<const ResultSet> rows) {
    model_->show(std::move(rows));
    fit_figures();
    share_spare_room();
    // A model reset drops the current cell without reporting it. With no rows the hook is
    // therefore run here; otherwise making row 0 current runs it through `currentChanged`.
    if (rows_->empty())
        form_.run_hook(on_move);
    else
        set_current_row(0);
}

void grdviewer::show_only(std::vector<std::size_t> rows) {
    // Read before the reset, which forgets the current cell. If that row is no longer shown, the
    // next shown one becomes current, or else the last.
    const std::size_t current = current_row().value_or(0);
    model_->show_only(std::move(rows));
    set_current_row(current);
}

/// An amount is never cut short.
void grdviewer::fit_figures() {
    for (int column = 0; column < std::ssize(columns_); ++column) {
        if (model_->type_of(column) != FieldType::number || columns_[column].width == 0)
            continue;
        const IntegerColumn units{model_->field(column)};
        std::size_t widest = 0;
        // Compares sizes without the sign: of 1200 and -950, the first is taken. With no rows the
        // loop does not run, and the heading decides the width.
        for (std::size_t row = 0; row < rows_->size(); ++row)
            if (std::abs(rows_->get(row, units)) > std::abs(rows_->get(widest, units)))
                widest = row;
        const QFontMetrics metrics{form_.font()};
        // `widest` is a row but is used as a line, which holds only while the grid is not
        // narrowed, as just after `show`. The added minus leaves room for a negative figure of the
        // same length.
        const QString figure = "-" + model_->index(widest, column).data().toString();
        const QString heading = form_.say(columns_[column].heading);
        const int needed = std::max(metrics.horizontalAdvance(figure), metrics.horizontalAdvance(heading)) +
                           metrics.horizontalAdvance(figure_gap) + form_.px(cell_padding / 2);
        setColumnWidth(column, std::max(columnWidth(column), needed));
    }
}

void grdviewer::share_spare_room() {
    const auto stretching = std::ranges::find_if(columns_, &GridColumn::stretches);
    if (stretching == columns_.end())
        return;
    const int column = static_cast<int>(stretching - columns_.begin());
    // Negative when the columns are wider than the view. A column of width 200 in a total of 560
    // grows to 240 in a view of 600; if the view then shrinks to 400, 240 - 200 = 40 is below half
    // its width, so it gets 100.
    const int spare = viewport()->width() - horizontalHeader()->length();
    setColumnWidth(column, std::max(columnWidth(column) + spare, stretching->width / 2));
}

std::optional<std::size_t> grdviewer::current_row() const {
    return currentIndex().isValid() ? std::optional{model_->row_on(currentIndex().row())} : std::nullopt;
}

void grdviewer::set_current_row(std::optional<std::size_t> row) {
    // Clearing the selection model drops the current cell as well as the selection.
    if (!row || model_->lines() == 0)
        return selectionModel()->clear();
    // A row past the end lands on the last line. The current column is kept, or is 0 where there
    // was none, since an invalid index has column -1.
    const QModelIndex cell = model_->index(std::min(model_->line_of(*row), model_->lines() - 1),
                                           std::max(0, currentIndex().column()));
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cell);
}

QSize grdviewer::sizeHint() const {
    int width = verticalScrollBar()->sizeHint().width();
    for (const GridColumn& column : columns_)
        width += column.width;
    const int headings = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    return QSize{width, headings + lines_ * form_.px(row_height)} + 2 * QSize{frameWidth(), frameWidth()};
}

void grdviewer::keyPressEvent(QKeyEvent* key) {
    bool used = false;
    // The answer is carried out through `used`, as the hook is run by the form and not called
    // directly.
    form_.run_hook([&] { used = on_key && on_key(*key); });
    if (used)
        return;
    // Without `on_activate`, Enter confirms the form. With it but without a current row, Enter
    // does nothing.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (!on_activate)
            form_.confirm();
        else if (current_row())
            form_.run_hook(on_activate);
    } else if (key->key() == Qt::Key_Home || key->key() == Qt::Key_End) {
        set_current_row(key->key() == Qt::Key_Home ? 0 : rows_->size());
    } else if (key->key() == Qt::Key_Space) {
        // Passed on as a typed character, because the toolkit would use a blank to select.
        keyboardSearch(key->text());
    } else {
        QTableView::keyPressEvent(key);
    }
}

void grdviewer::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Reported for each change of cell, so a move sideways within a row runs the hook too.
    form_.run_hook(on_move);
}

void grdviewer::focusInEvent(QFocusEvent* event) {
    // The toolkit would make the first row current where none is.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    redraw();
}

void grdviewer::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    share_spare_room();
    // A lower grid may have left the current row out of sight.
    if (current_row())
        scrollTo(currentIndex());
}

void grdviewer::contextMenuEvent(QContextMenuEvent*) {
    form_.run_hook(on_shortcut_menu);
}

grdeditor::grdeditor(baseform* form, const char* name, std::vector<GridColumn> columns)
    : grdviewer(form, name, std::move(columns)) {
    // The operator cannot drag the columns, but `setColumnWidth` still works.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The press makes the clicked row current before this signal comes, so `toggle` finds the
    // right one. The model marks no cell as user-checkable, so the view changes no tick by itself.
    connect(this, &QTableView::clicked, [this](const QModelIndex& cell) {
        if (model_->type_of(cell.column()) == FieldType::logical)
            toggle();
    });
}

void grdeditor::toggle() {
    if (const std::optional<std::size_t> row = current_row())
        form_.run_hook([&] { on_toggle(*row); });
    // The model signals nothing about what the hook has changed, so the cells need painting again.
    redraw();
}

void grdeditor::keyPressEvent(QKeyEvent* key) {
    // Taken before the base class sees it, so a blank reaches neither `on_key` nor the search.
    if (key->key() == Qt::Key_Space)
        toggle();
    else
        grdviewer::keyPressEvent(key);
}

clist::clist(baseform* form, const char* name, std::vector<GridColumn> columns)
    : grdviewer(form, name, std::move(columns)) {
    horizontalHeader()->hide();
}

void clist::keyboardSearch(const QString& typed) {
    // Keys less than a second apart build up one search: "s", then "m", looks for "SM". After a
    // longer pause the next key starts afresh.
    if (!since_last_key_.isValid() || since_last_key_.hasExpired(search_milliseconds))
        searched_.clear();
    since_last_key_.start();
    searched_ += typed;
    // The test for rows must come first, as there may be no field for column 0 until rows are
    // shown.
    if (rows().empty() || model_->type_of(0) != FieldType::text)
        return;
    const CodePage code_page = rows().code_page();
    const std::string wanted = code_page.upper(code_page.encode(searched_));
    // Goes from the top and stops at the first row that begins with the typed text, both sides in
    // capitals and in the code page's bytes. A value shorter than the typed text cannot match.
    // Without a match the current row stays, and the keys typed so far still count.
    for (std::size_t row = 0; row < rows().size(); ++row)
        if (code_page.upper(trim(rows().get(row, TextColumn{model_->field(0)})).substr(0, wanted.size())) ==
            wanted)
            return set_current_row(row);
}

} // namespace tavo
