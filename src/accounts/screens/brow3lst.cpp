// Lists, keeps and prints a code table.
#include "accounts/screens/account_screens.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/report_output.h"

namespace tavo {
namespace {

namespace text {
constexpr Text msg_cannot_delete{"Transaction in this record, you can not delete it !",
                                 "這筆記錄已經有交易，你不能刪除這筆資料!",
                                 "这笔记录已经有交易，你不能删除这笔资料!"};
} // namespace text

// The order of the columns that code_rows gives, which the grid shows as col1 to col3.
constexpr TextColumn code_column{0};
constexpr TextColumn name_column{1};
constexpr ColumnIndex other_column{2};

/// The third value: a number for journal codes, else text.
class OtherBox : public ctextbox {
public:
    OtherBox(baseform* form, const Field& column)
        : ctextbox(form, "txtOth", column.width), is_number_(column.type == FieldType::number) {
        if (is_number_)
            setAlignment(Qt::AlignRight);
    }

    // A number box takes nothing but digits, and its blank value is zero.
    void show_blank() { set_value(is_number_ ? "0" : ""); }

private:
    // Checks the whole text, not just the key typed, so pasted text is held to the same rule.
    // Empty text passes, which lets the box be cleared; a minus sign, a decimal point or a
    // full-width digit does not.
    bool filter(QString& text, int& cursor) const override {
        const auto is_digit = [](QChar typed) { return typed >= '0' && typed <= '9'; };
        return (!is_number_ || std::ranges::all_of(text, is_digit)) && ctextbox::filter(text, cursor);
    }

    bool is_number_;
};

// The window is in one of three modes, which enter() switches: browsing opens the grid, adding
// opens all three boxes, and editing opens the name alone. Handlers find the chosen code by the
// grid's current row in rows_, and requery() reads the table anew after a change. As the list may
// be out of date, edit() and remove() read the code again and pass the row as read to the rules,
// which can then answer `changed`.
class frmBrow3List : public baseform {
public:
    frmBrow3List(App& app, const CodeTable& codes);

private:
    enum class Mode { browsing, adding, editing };

    std::shared_ptr<const ResultSet> query() {
        return std::make_shared<ResultSet>(code_rows(app.books(), app.root, codes_, locale()));
    }
    void requery(std::string_view code);
    void enter(Mode mode);
    void show_blanks();
    void add();
    void edit();
    void save();
    void cancel();
    void remove();
    void print();
    void tell(CodeRefused refused);
    void show_as_it_stands(std::string_view code);

    // Held by reference, so the table description must outlive the window.
    const CodeTable& codes_;
    // Must follow codes_, which query() reads, and precede the boxes, which take their widths from
    // its columns.
    std::shared_ptr<const ResultSet> rows_ = query();
    Mode mode_ = Mode::browsing;
    // The name when the edit began; a save that leaves it the same writes nothing.
    std::string old_name_value_;
    /// The edited code as read, which the save compares with the code as it then stands.
    AsRead shown_;

    grdviewer grdBrow3List{
        this,
        "grdBrow3List",
        {{.field = "col1", .heading = codes_.code_label, .width = 130},
         {.field = "col2", .heading = codes_.name_label, .width = 230, .stretches = true},
         {.field = "col3", .heading = codes_.other_label, .width = 90, .shows_zero = true}}};
    clabel lblCode{this, "lblCode", codes_.code_label};
    clabel lblName{this, "lblName", codes_.name_label};
    clabel lblOth{this, "lblOth", codes_.other_label};
    CodeBox txtCode{this, "txtCode", rows_->columns()[code_column.index].width};
    ctextbox txtName{this, "txtName", rows_->columns()[name_column.index].width};
    OtherBox txtOth{this, rows_->columns()[other_column.index]};
    cbutton cmdSave{this, "cmdSave", {}, "_save", [this] { save(); }};
    cbutton cmdCancel{this, "cmdCancel", {}, "_cancel", [this] { cancel(); }};
    cbutton cmdAdd{this, "cmdAdd", catalogue.cmd_add, "insert", [this] { add(); }};
    cbutton cmdEdit{this, "cmdEdit", catalogue.cmd_edit, "edit", [this] { edit(); }};
    cbutton cmdDelete{this, "cmdDelete", catalogue.cmd_delete, "delete", [this] { remove(); }};
    cbutton cmdPrint{this, "cmdPrint", catalogue.cmd_print, "print", [this] { print(); }};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

frmBrow3List::frmBrow3List(App& app, const CodeTable& codes)
    : baseform(app, codes.name, codes.title), codes_(codes) {
    // enter() does not touch these three buttons, so they stay disabled for a read-only table in
    // every mode.
    for (cbutton* button : {&cmdAdd, &cmdEdit, &cmdDelete})
        button->setEnabled(!codes.is_readonly);
    cmdSave.setToolTip(catalogue.cmd_save);
    cmdCancel.setToolTip(catalogue.cmd_cancel);
    txtCode.on_change = txtName.on_change = txtOth.on_change = [this] { cmdSave.setEnabled(true); };
    // Enter in the last box saves. save() has by then placed the focus itself, so the answer is
    // false; leaving in another way is let through. The box is open only while adding, so this
    // shortcut serves new codes.
    txtOth.on_leave = [this](LeftBy how) {
        if (how == LeftBy::enter)
            save();
        return how != LeftBy::enter;
    };
    on_key(Qt::Key_Escape, [this] { mode_ == Mode::browsing ? release() : cancel(); });

    grdBrow3List.show_lines(12);
    body(Down{
        grdBrow3List,
        Frame{Caption{}, Fields{{lblCode, txtCode},
                                {lblName, txtName},
                                {lblOth, Across{txtOth, Stretch{}, cmdSave, cmdCancel}}}},
        Buttons{cmdAdd, cmdEdit, cmdDelete, cmdPrint, cmdClose},
    });
    grdBrow3List.show_rows(rows_);
    show_blanks();
    enter(Mode::browsing);
}

/// Highlights that code, or else the one that follows it.
void frmBrow3List::requery(std::string_view code) {
    const auto rows = query();
    std::size_t row = 0;
    // Relies on rows in ascending order of code. With A, C, D listed, a new B is found at its own
    // row, and after C is deleted the search stops at D.
    while (row < rows->size() && rows->get(row, code_column) < code)
        ++row;
    // rows_ and the grid change together, because a row number from the grid is used as an index
    // into rows_.
    grdBrow3List.show_rows(rows_ = rows);
    grdBrow3List.set_current_row(row);
}

void frmBrow3List::enter(Mode mode) {
    mode_ = mode;
    const bool browsing = mode == Mode::browsing;
    QWidget& first = browsing               ? static_cast<QWidget&>(grdBrow3List)
                     : mode == Mode::adding ? txtCode
                                            : txtName;
    // The focus moves before anything is disabled, as Qt passes it on by itself when the widget
    // that holds it is disabled.
    first.setEnabled(true);
    focus(first);
    grdBrow3List.setEnabled(browsing);
    cmdPrint.setEnabled(browsing);
    txtCode.setEnabled(mode == Mode::adding);
    txtName.setEnabled(!browsing);
    // rename_code takes only a new name, so the third value can be given just once, when the code
    // is added.
    txtOth.setEnabled(mode == Mode::adding);
    // Callers fill the boxes before they call enter(), so that an on_change caused by the filling
    // cannot leave Save enabled.
    cmdSave.setEnabled(false);
    cmdCancel.setEnabled(!browsing);
}

void frmBrow3List::show_blanks() {
    txtCode.set_value({});
    txtName.set_value({});
    txtOth.show_blank();
}

void frmBrow3List::add() {
    show_blanks();
    enter(Mode::adding);
}

void frmBrow3List::edit() {
    const std::optional<std::size_t> row = grdBrow3List.current_row();
    if (!row)
        return;
    // A copy, as requery() replaces the rows that this text belongs to.
    const std::string code{rows_->get(*row, code_column)};
    // The list may be older than another operator's change: the edit starts from the code as it stands.
    const std::optional<ShownCode> shown = read_code(app.books(), codes_, code);
    if (!shown) {
        // tell() takes the code for its message from this box, so the box is filled first.
        txtCode.set_value(code);
        tell(CodeRefusal::changed);
        return requery(code);
    }
    shown_ = shown->row;
    old_name_value_ = shown->code.name;
    txtCode.set_value(code);
    txtName.set_value(old_name_value_);
    txtOth.set_value(locale().encode(shown_text(rows_->value(*row, other_column), locale(), true)));
    enter(Mode::editing);
}

void frmBrow3List::save() {
    const Code typed{txtCode.value(), txtName.value(), txtOth.value()};
    // Saving without a code counts as giving up: nothing is written and no message appears.
    if (typed.code.empty())
        return enter(Mode::browsing);
    CodeRefused refused;
    // When the writing fails, the mode and the boxes stay as they are, so that the operator can
    // try again. An edit whose name differs only in outer blanks, such as "Cash " for "Cash",
    // writes nothing and ends like a successful save.
    const bool written = try_writing(app, [&] {
        if (mode_ == Mode::adding)
            refused = add_code(app.books(), codes_, typed);
        else if (trim(typed.name) != trim(old_name_value_))
            refused = rename_code(app.books(), codes_, typed.code, typed.name, shown_);
    });
    if (!written)
        return;
    tell(refused);
    // The window stays in adding with the typed values, and only the code has to be corrected.
    if (refused == CodeRefusal::duplicate)
        return focus(txtCode);
    requery(typed.code);
    if (refused == CodeRefusal::changed)
        show_as_it_stands(typed.code);
    enter(Mode::browsing);
}

/// After another operator's change, the boxes show the code as it now is, or nothing once it is gone.
void frmBrow3List::show_as_it_stands(std::string_view code) {
    // Only the name is replaced, as it is the one value that an edit can change.
    if (const std::optional<ShownCode> now = read_code(app.books(), codes_, code))
        txtName.set_value(now->code.name);
    else
        show_blanks();
}

void frmBrow3List::cancel() {
    // With no rows there is nothing to browse, so cancelling the first entry of an empty table
    // closes the window.
    if (rows_->empty())
        return release();
    show_blanks();
    enter(Mode::browsing);
}

void frmBrow3List::remove() {
    const std::optional<std::size_t> row = grdBrow3List.current_row();
    if (!row)
        return;
    const std::string code{rows_->get(*row, code_column)};
    // Asked before the question, so that the operator does not confirm a delete that is bound to
    // be refused.
    if (is_code_used(app.books(), codes_, code))
        return tell(CodeRefusal::in_use);

    // The question names the code as the list shows it, and the delete holds only while it is still so.
    const std::string_view listed = trim(rows_->get(*row, name_column));
    const std::optional<ShownCode> shown = read_code(app.books(), codes_, code);
    // Stays empty when the operator answers no: the condition below then stops short of the write,
    // and the steps after it merely refresh the list. Only a failed write returns early.
    CodeRefused refused;
    if (!shown || trim(shown->code.name) != listed)
        refused = CodeRefusal::changed;
    else if (const QString question = catalogue.msg_confirm_delete + locale().decode(trim(code)) + " {" +
                                      locale().decode(listed) + "}";
             yesno(app, question, msg_no) &&
             !try_writing(app, [&] { refused = delete_code(app.books(), codes_, code, shown->row); }))
        return;
    if (refused == CodeRefusal::changed)
        txtCode.set_value(code);
    // Must come before show_blanks(), which empties the box that the message reads.
    tell(refused);
    show_blanks();
    requery(code);
    // The window also closes once the last code has gone.
    if (rows_->empty())
        return release();
    focus(grdBrow3List);
}

void frmBrow3List::print() {
    if (std::optional<Report> report = code_listing(app.books(), app.root, codes_, locale()))
        preview_report(app, std::move(*report));
    else
        popmess(app, catalogue.msg_none_record);
}

// Without a refusal no branch applies and nothing is shown, so callers may pass every outcome on.
void frmBrow3List::tell(CodeRefused refused) {
    if (refused == CodeRefusal::duplicate)
        poperror(app, catalogue.msg_duplicate_rec + say(codes_.code_label) + txtCode.text().trimmed());
    else if (refused == CodeRefusal::locked)
        message_box(app, catalogue.msg_cannot_lock, msg_exclamation);
    else if (refused == CodeRefusal::in_use)
        popmess(app, text::msg_cannot_delete);
    else if (refused == CodeRefusal::changed)
        poperror(app, catalogue.msg_changed_meanwhile.arg(say(codes_.code_label) + " " +
                                                          txtCode.text().trimmed()));
}

} // namespace

void brow3lst(App& app, const CodeTable& codes) {
    open_screen<frmBrow3List>(app, codes);
}

} // namespace tavo
