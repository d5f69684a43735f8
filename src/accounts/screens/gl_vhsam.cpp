// Voucher templates: the screen on which they are kept.
#include "accounts/rules/entry_lists.h"
#include "accounts/rules/voucher_numbers.h"
#include "accounts/screens/line_entry_form.h"
#include "accounts/screens/template_screens.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Maintain Accounting Voucher Templates", "維護會計傳票模版", "维护会计传票模版"};
constexpr const Text& v_code = template_code;
constexpr Text j_code{"Journal Code", "傳票分類", "凭证类型"};

} // namespace text

// Keeps templates with the line grid of LineEntryForm. A template code is typed or picked first,
// then the name and journal code open up, and the grid can be entered once a journal code is
// there. The entry object holds the values, and show_entry copies them to the boxes.
class GL_VHSAM : public LineEntryForm {
public:
    explicit GL_VHSAM(App& app)
        : LineEntryForm(app, "GL_VHSAM", text::caption,
                        std::make_unique<TemplateEntry>(app.books(), app.user), Document::voucher_template) {
        // A code kept from earlier work must not carry over into this screen.
        app.gc_save_j_code.clear();
        txtVCode.leaves_when_filled = false;
        txtVCode.on_leave = [this](LeftBy how) {
            if (how == LeftBy::enter)
                is_blank(txtVCode.value()) ? popup_list(txtVCode) : open(txtVCode.value());
            return how != LeftBy::enter;
        };
        // Each change of the name goes straight into the entry, and the check and the buttons
        // follow, so they do not wait until the box is left.
        txtVName.on_change = [this] {
            template_.mv_name = txtVName.value();
            template_.checkdrcr();
            showbutton();
        };
        txtJCode.on_leave = [this](LeftBy how) { return take_code(how) && pass_to_grid(how); };
        // The grid needs only a journal code here, since a template has neither number nor date.
        grdGLupd.may_enter = [this] {
            if (template_.mj_code.empty())
                poperror(this->app, catalogue.msg_null_jcode);
            return !template_.mj_code.empty();
        };
        entry_body(Down{
            Fields{{lblVCode, Across{txtVCode, cmdLookVCode, txtVName}},
                   {lblJCode, Across{txtJCode, cmdLookJCode}}},
            lines_and_totals(),
        });
        // Called from this constructor and not from the base one, where a virtual call would not
        // yet reach this class's version.
        show_entry();
    }

private:
    // With nothing open, only the template code can be typed. A writable template opens its name
    // and journal code, and one that may only be read leaves the focus on Edit. The cast in the
    // last branch gives the three widgets a common type.
    void show_entry() override {
        const bool is_empty = !template_.is_open();
        const bool is_writable = template_.is_writable();
        txtVCode.set_value(template_.mv_code);
        txtVName.set_value(template_.mv_name);
        txtJCode.set_value(template_.mj_code);
        apply_controls({{&txtVCode, is_empty},
                        {&cmdLookVCode, is_empty},
                        {&txtVName, is_writable},
                        {&txtJCode, is_writable},
                        {&cmdLookJCode, is_writable}},
                       is_empty      ? txtVCode
                       : is_writable ? txtVName
                                     : static_cast<QWidget&>(btnEdit));
    }

    void open(const std::string& v_code) {
        // The format rule binds new codes only: a code that breaks it is still accepted if a
        // template is already stored under it.
        if (!is_template_code(v_code, locale().code_page) && !find_template(app.books(), trim(v_code)))
            return popmess(app, bar_in_template_code);
        const Refused refused = template_.check_editrights(v_code);
        // Shown before any refusal is told, so the message appears over the template it concerns.
        show_entry();
        if (refused)
            tell(app, *refused, document_);
    }

    void lookupform() override { popup_list(btnEdit); }

    void popup_list(const QWidget& under) {
        const auto query = [this] { return template_list(app.books(), locale()); };
        // The list starts at what has been typed, without surrounding spaces, even if no such
        // template exists.
        const std::optional<Picked> picked =
            pick_from(app, {query, {160, 300, 120, 40}, std::string{trim(txtVCode.value())}}, under);
        // Picking the template that is already open does not load it again, so its unsaved changes
        // stay.
        if (picked && picked->key() != template_.mv_code)
            open(picked->key());
    }

    /// Only Enter checks the code.
    bool take_code(LeftBy how) {
        const std::string j_code{trim(txtJCode.value())};
        // Enter in an empty box asks for the list. The false keeps the box from moving on, as
        // lookup_j_code places the focus itself.
        if (how == LeftBy::enter && j_code.empty()) {
            lookup_j_code();
            return false;
        }
        if (const Refused refused =
                how == LeftBy::enter ? check_journal_code(app.books(), j_code) : Refused{}) {
            tell(app, *refused, document_);
            return false;
        }
        // The old code comes back from the exchange, so the check is run again only if the code
        // really differs.
        if (std::exchange(template_.mj_code, j_code) != j_code)
            template_.checkdrcr();
        showbutton();
        return true;
    }

    void lookup_j_code() {
        // The focus may not leave until the cell or box in hand accepts its content. Inside the
        // grid that is the cell, elsewhere the current box.
        if (!(grdGLupd.has_cursor() ? grdGLupd.confirm_cell() : leave_current_box(LeftBy::mouse)))
            return;
        focus(txtJCode);
        const std::optional<Picked> picked = pick_journal_code();
        if (!picked || picked->key() == txtJCode.value())
            return;
        // Entry and box are set together, so leaving the box afterwards finds no difference. The
        // change therefore has to be recorded here.
        txtJCode.set_value(template_.mj_code = picked->key());
        template_.record_change();
        showbutton();
    }

    void ended(Ended how) override {
        // The code is read from the box before show_entry refills it from the entry.
        if (how == Ended::saved)
            app.gc_save_j_code = trim(txtJCode.value());
        show_entry();
    }

    std::string name_to_delete() const override { return template_.mv_code; }

    /// A template that another operator has written meanwhile is shown as it now stands.
    void focus_on(EntryRefusal::Reason reason) override {
        // A copy is passed because open keeps only a reference, and check_editrights works on the
        // very object that owns this string.
        if (reason == EntryRefusal::changed)
            return open(std::string{template_.mv_code});
        LineEntryForm::focus_on(reason);
    }

    /// A template has no printed form: Print only checks it.
    void printform() override {
        // The cursor goes back to the grid only if the check passes.
        if (attempt([this] { return template_.checkdataok(); }))
            grdGLupd.enter();
    }

    bool key_pressed(const QKeyEvent& key) override {
        const bool in_template_code = focusWidget() == &txtVCode;
        // Escape closes the screen only from the template code box; in other boxes it goes to the
        // base form. F5 and F8 both bring up the template list, under the code box and under the
        // Edit button respectively.
        if (in_template_code && key.key() == Qt::Key_Escape)
            release();
        else if (in_template_code && key.key() == Qt::Key_F5)
            popup_list(txtVCode);
        else if (in_template_code && key.key() == Qt::Key_F8)
            lookupform();
        else if (focusWidget() == &txtJCode && key.key() == Qt::Key_F5)
            lookup_j_code();
        else
            return LineEntryForm::key_pressed(key);
        return true;
    }

    void unload() override {
        for (const char* table : {"Journal", "VhTran", "VhSample", "ChtAcc"})
            Close_Table(app.books(), table);
    }

    // The base owns the entry. The cast holds because this class's constructor is what hands the
    // base a TemplateEntry.
    TemplateEntry& template_ = static_cast<TemplateEntry&>(*entry_);
    clabel lblVCode{this, "lblVCode", text::v_code};
    CodeBox txtVCode{this, "txtVCode", template_code_width};
    LookUpButton cmdLookVCode{this, "cmdLookVCode", "search", [this] { lookupform(); }};
    ctextbox txtVName{this, "txtVName", template_name_width};
    clabel lblJCode{this, "lblJCode", text::j_code};
    LookUpButton cmdLookJCode{this, "cmdLookJCode", "search", [this] { lookup_j_code(); }};
};

} // namespace

void gl_vhsam(App& app) {
    open_screen<GL_VHSAM>(app);
}

} // namespace tavo
