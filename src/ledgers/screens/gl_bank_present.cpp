// Ticks off the lines of a bank account that the bank has presented.
#include "dorvanix/dialogs/prompts.h"
#include "dorvanix/look_ups.h"
#include "ledgers/rules/presented_marks.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/gl_date_period.h"
#include "ledgers/screens/line_columns.h"

namespace tavo {
namespace {
namespace text {

constexpr Text presented_balance{"Presented Balance: ", "已兌現之結餘: ", "已兑现之结余: "};
constexpr Text pre_date{"Pre Date", "兌現日期", "兑现日期"};
constexpr Text tick{"P.", "兌", "兑"};
constexpr Text find{"Find String (Ctrl-F):", "搜索字串 (Ctrl-F):"};
constexpr Text present_date{"Present Date (Ctrl-D):", "兌現日期 (Ctrl-D):", "兑现日期 (Ctrl-D):"};
constexpr Text present{"Present", "兌現", "兑现"};
constexpr Text unpresent{"unPresent", "不兌現", "不兑现"};
// Stands on the filter button until its first use; from then on switch_filter alternates between
// the two captions below.
constexpr Text show_unpresented_at_first{"Show UnPresent", "顯示未兌", "显示未兑"};
constexpr Text show_unpresented{"Show unPresented", "顯示未兌", "显示未兑"};
constexpr Text show_all{"Show All", "顯示所有", "显示所有"};
constexpr Text setup_period{"Setup Period", "過濾期間", "过滤期间"};

constexpr Text too_early{"Note: {Present Date} is less than {Transaction Date}",
                         "注意: {兌現日期} 小於 {交易日期}", "注意: {兑现日期} 小于 {交易日期}"};
constexpr Text not_found{"Not found the corresponding record!", "找不到對應的資料!", "找不到对应的资料!"};
constexpr Text saved{"Save Complete!", "存檔完畢!", "存档完毕!"};
constexpr Text ask_to_save{"Data has been changed! Do you want to save it now ?",
                           "資料已被修改! 您希望現在進行存檔嗎?", "资料已被修改! 您希望现在进行存档吗?"};
// %1 is the full number of lines left out, %2 the vouchers that references names, which may be
// fewer.
constexpr Text left_alone{
    "%1 line(s) not saved, because another user has changed or deleted them:\n%2\nAny other marks have been saved.",
    "以下 %1 筆資料已被其他用戶修改或刪除, 未能存檔:\n%2\n其餘的標記已經存檔。",
    "以下 %1 笔资料已被其他用户修改或删除, 未能存档:\n%2\n其余的标记已经存档。"};

} // namespace text

// Works on a shared PresentedMarks: the grid shows its rows, the commands mark or unmark the
// current row in it, and refresh then brings grid and caption up to date. The marks reach the
// books only through save.
class GL_PRESENT_PRO : public baseform {
public:
    GL_PRESENT_PRO(App& app, std::shared_ptr<PresentedMarks> marks, QString caption, Period period)
        : baseform(app, "GL_PRESENT_PRO", {}), marks_(std::move(marks)), c_save_caption(std::move(caption)),
          period_(period) {
        txtSearchString.show_characters(20);
        txtSearchString.leaves_when_filled = false;
        // Enter or a complete date leads to the grid, ready for the next tick. When the box is
        // left in another way, the focus is not redirected.
        txtPresentDate.on_leave = [this](LeftBy how) {
            if (how == LeftBy::enter || how == LeftBy::filled)
                focus(grdViewMov);
            return true;
        };
        cmdSearchNext.setToolTip("Ctrl-N");
        cmdCancel.checks_box = false;
        // The row that is handed over is ignored, since toggle asks the grid for its current row,
        // as it must for the Space key.
        grdViewMov.on_toggle = [this](std::size_t) { toggle(); };
        // The rows belong to marks_, so the shared owner goes along with the pointer.
        grdViewMov.show_rows({marks_, &rows_});
        body(Down{
            grdViewMov,
            ctoolsbar{text::find, txtSearchString, cmdSearchString, cmdSearchNext, Stretch{},
                      text::present_date, txtPresentDate, cmdLookPresentDate, cmdIncrease, cmdDecrease},
            ctoolsbar{cmdPresented, cmdUnPresented, cmdFilterUnPresented, cmdFilterPeriod, Stretch{}, cmdSave,
                      cmdCancel},
        });
        bind_keys();
        show_caption();
        open_maximised();
        focus(grdViewMov);
    }

private:
    void bind_keys() {
        on_key(Qt::Key_Home, [this] { grdViewMov.set_current_row(0); });
        // The count of all rows is one past the last index and takes no account of a filter, so
        // this relies on set_current_row to settle on a row that is shown.
        on_key(Qt::Key_End, [this] { grdViewMov.set_current_row(rows_.size()); });
        on_key(Qt::CTRL | Qt::Key_D, [this] { focus(txtPresentDate); });
        // The box is left as if by mouse, because its on_leave would answer Enter with a move to
        // the grid or a search. A box that refuses to be left keeps the focus.
        on_key(Qt::CTRL | Qt::Key_F, [this] {
            if (leave_current_box(LeftBy::mouse))
                focus(txtSearchString);
        });
        on_key(Qt::CTRL | Qt::Key_N, [this] { cmdSearchNext.click(); });
        on_key(Qt::Key_Plus, [this] { move_present_date(+1); });
        on_key(Qt::Key_Minus, [this] { move_present_date(-1); });
        // As with Ctrl-F, the current box must first agree to be left; otherwise nothing is
        // ticked.
        on_key(Qt::Key_Space, [this] {
            if (leave_current_box(LeftBy::mouse))
                toggle();
        });
        // Only Enter starts a search; leaving by Tab or mouse keeps the typed text for the
        // buttons.
        txtSearchString.on_leave = [this](LeftBy how) {
            if (how == LeftBy::enter)
                find();
            return true;
        };
        close_on_escape();
    }

    // Keeps the shortcuts from taking keys that the focused control needs: Space has to press a
    // button, and A+B typed in the search box must not move the present date. In the date box,
    // plus and minus still change the day.
    bool key_pressed(const QKeyEvent& key) override {
        const bool is_character =
            key.key() == Qt::Key_Space || key.key() == Qt::Key_Plus || key.key() == Qt::Key_Minus;
        if (qobject_cast<QAbstractButton*>(focusWidget()) ||
            (focusWidget() == &txtSearchString && is_character))
            return false;
        return baseform::key_pressed(key);
    }

    // The balance is asked for again each time, so it follows the marks; the asterisk shows that
    // some are not saved yet.
    void show_caption() {
        setWindowTitle(c_save_caption + "  " + say(text::presented_balance) +
                       caption_amount(marks_->presented_balance()) + (marks_->is_changed() ? "*" : ""));
    }

    /// After a mark or a filter.
    void refresh() {
        grdViewMov.show_only(marks_->shown());
        show_caption();
        focus(grdViewMov);
    }

    void move_present_date(int days) { txtPresentDate.set_value(txtPresentDate.value().plus_days(days)); }

    // The click puts the focus on the button, where Space would press it again; going back to the
    // grid lets Space tick a line.
    Action date_button(int days) {
        return [this, days] {
            move_present_date(days);
            focus(grdViewMov);
        };
    }

    // The same day passes; only an earlier present date is reported. The caller decides what
    // follows: toggle stops, present marks the line all the same.
    bool check_present_date(std::size_t row) {
        const bool is_too_early = txtPresentDate.value() < rows_.get(row, rows_.tr_date);
        if (is_too_early)
            popmess(app, text::too_early);
        return !is_too_early;
    }

    // The date is checked in both directions, so a present date that is too early also keeps a
    // tick from being removed here; unpresent does not look at it.
    void toggle() {
        const std::optional<std::size_t> row = grdViewMov.current_row();
        if (!row || !check_present_date(*row))
            return;
        if (rows_.get(*row, rows_.presented))
            marks_->unmark(*row);
        else
            marks_->mark(*row, txtPresentDate.value());
        refresh();
        // Uses the row read before refresh, which may change what the grid shows. Moving on by one
        // lets repeated Space go down the list.
        grdViewMov.set_current_row(*row + 1);
    }

    void present() {
        if (const std::optional<std::size_t> row = grdViewMov.current_row()) {
            check_present_date(*row); // here only a warning
            marks_->mark(*row, txtPresentDate.value());
        }
        refresh();
    }

    void unpresent() {
        if (const std::optional<std::size_t> row = grdViewMov.current_row())
            marks_->unmark(*row);
        refresh();
    }

    // The caption names what the next click does, not what is shown now: with the filter on, the
    // button offers to show all.
    void switch_filter() {
        is_set_filter = !is_set_filter;
        cmdFilterUnPresented.set_caption(is_set_filter ? text::show_all : text::show_unpresented);
        if (is_set_filter)
            marks_->show_unpresented();
        else
            marks_->show_all();
        refresh();
    }

    void setup_period() {
        if (const std::optional<Period> chosen = gl_date_period(app, period_)) {
            // The choice is kept in period_, so that the dialog opens with it the next time.
            // Closing the dialog changes neither the period nor the grid.
            marks_->show_period(period_ = *chosen);
            refresh();
        }
    }

    // n_current_recno changes only on success, so after a failed search it still holds the last
    // hit, while was_found_ tells how the latest search ended.
    bool find_from(std::size_t first_row) {
        const std::optional<std::size_t> row = marks_->find(txtSearchString.value(), first_row);
        if (row)
            grdViewMov.set_current_row(n_current_recno = row);
        return was_found_ = row.has_value();
    }

    // Starts at the first row, wherever the cursor is.
    void find() {
        if (find_from(0))
            focus(grdViewMov);
        else
            refuse(grdViewMov, text::not_found, msg_information);
    }

    // Searches on from the cursor, not from the last hit. With hits in rows 4 and 9, find stops at
    // 4, the next call at 9, and the one after finds nothing and returns to 9. From then on it
    // only goes back to 9, until find succeeds again. Before any hit it just moves the focus.
    void find_next() {
        const bool goes_on = was_found_ && find_from(grdViewMov.current_row().value_or(0) + 1);
        if (!goes_on && n_current_recno)
            grdViewMov.set_current_row(n_current_recno);
        focus(grdViewMov);
    }

    void save() {
        std::vector<std::size_t> left_alone;
        // If writing fails, the screen stays open with its marks, so the user can try again.
        if (!try_writing(app, [&] { left_alone = marks_->save(app.books()); }))
            return;
        if (left_alone.empty())
            popmess(app, text::saved);
        else
            message_box(app, say(text::left_alone).arg(left_alone.size()).arg(references(left_alone)),
                        msg_exclamation);
        // Closes even when some lines were left alone, since the other marks are already stored.
        release();
    }

    // Names at most 20 vouchers, to keep the message short: 25 rows give 20 and then dots, exactly
    // 20 give no dots. The min is needed because first must not be asked for more than the span
    // holds.
    QString references(std::span<const std::size_t> rows) const {
        constexpr std::size_t most = 20;
        QStringList vouchers;
        for (const std::size_t row : rows.first(std::min(rows.size(), most)))
            vouchers << locale().decode(rows_.voucher(row).shown());
        return vouchers.join(", ") + (rows.size() > most ? ", ..." : "");
    }

    // Answering no drops the marks and closes. Answering yes leaves the closing to save, which
    // keeps the screen open when writing fails.
    void cancel() {
        if (marks_->is_changed() && yesno(app, text::ask_to_save))
            save();
        else
            release();
    }

    std::shared_ptr<PresentedMarks> marks_;
    // Initialised from marks_, which therefore has to be declared before it.
    const PresentedRows& rows_ = marks_->rows();
    QString c_save_caption;
    Period period_;
    bool is_set_filter = false;
    /// The row that was found last, and whether the last search found one.
    std::optional<std::size_t> n_current_recno;
    bool was_found_ = false;

    grdeditor grdViewMov{this,
                         "grdViewMov",
                         {journal_column(catalogue),
                          number_column(catalogue),
                          date_column(catalogue),
                          particular_column(catalogue.chr_tr_desc),
                          {"pre_date", text::pre_date, 92},
                          {"presented", text::tick, 32},
                          debit_column(catalogue),
                          credit_column(catalogue),
                          balance_column(catalogue)}};
    ctextbox txtSearchString{this, "txtSearchString", widest.tr_desc};
    cbutton cmdSearchString{this, "cmdSearchString", {}, "search", [this] { find(); }};
    cbutton cmdSearchNext{this, "cmdSearchNext", {}, "searchc", [this] { find_next(); }};
    txtdate txtPresentDate{this, "txtPresentDate", app.today()};
    // Refers to txtPresentDate and so stands after it.
    cmdlookupdate cmdLookPresentDate{this, "cmdLookPresentDate", txtPresentDate};
    cbutton cmdIncrease{this, "cmdIncrease", {}, "plus", date_button(+1)};
    cbutton cmdDecrease{this, "cmdDecrease", {}, "minus", date_button(-1)};
    cbutton cmdPresented{this, "cmdPresented", text::present, "ok", [this] { present(); }};
    cbutton cmdUnPresented{this, "cmdUnPresented", text::unpresent, "close", [this] { unpresent(); }};
    cbutton cmdFilterUnPresented{this, "cmdFilterUnPresented", text::show_unpresented_at_first, "filter",
                                 [this] { switch_filter(); }};
    cbutton cmdFilterPeriod{this, "cmdFilterPeriod", text::setup_period, "calendar",
                            [this] { setup_period(); }};
    cbutton cmdSave{this, "cmdSave", catalogue.cmd_save, "_save", [this] { save(); }};
    cbutton cmdCancel{this, "cmdCancel", catalogue.cmd_cancel, "_cancel", [this] { cancel(); }};
};

} // namespace

// The period serves twice: it limits the lines that are loaded, and it is what the period dialog
// first offers. Without lines there is only a message and no screen opens.
void gl_bank_present(App& app, const NamedAccount& account, Money balance, Period period) {
    const Locale locale = app.locale();
    auto marks = std::make_shared<PresentedMarks>(app.books(), account.acc_no, period, locale);
    if (marks->rows().empty())
        return popmess(app, app.catalogue.msg_none_record);
    run_modal<GL_PRESENT_PRO>(app, std::move(marks), account_caption(account, locale, balance), period);
}

} // namespace tavo
