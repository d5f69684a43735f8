// Voucher templates: the picker of voucher entry.
#include "accounts/rules/entry_lists.h"
#include "accounts/screens/template_screens.h"
#include "dorvanix/controls/grids.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text v_code{"Template Code", "模版編號", "模版编号"};
constexpr Text v_name{"Template Name", "模版名稱", "模版名称"};
constexpr Text ok{"\\<Ok", "確定(\\<O)", "确定(\\<O)"};
constexpr Text exit{"E\\<xit", "退出(\\<X)"};

} // namespace text

// Picks a template by its journal code: the upper grid lists templates, the lower one the lines of
// the highlighted template. The answer is uretval, which is filled only by choose, so closing the
// form in another way returns an empty code.
class GL_VHTRAN : public baseform {
public:
    GL_VHTRAN(App& app, std::string_view j_code) : baseform(app, "GL_VHTRAN", {}), c_j_code(trim(j_code)) {
        grdViewMov.on_move = [this] { show_lines(); };
        grdViewMov.on_activate = [this] { choose(); };
        grdViewMov.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        close_on_escape();
        design_size(900, 560);
        open_maximised();
        body(Down{
            grdViewMov,
            ctoolsbar{cmdR(1), cmdR(2), cmdR(3), cmdR(4), cmdR(5), cmdR(6), Stretch{}, cmdOK, cmdClose},
            grdViewJour,
        });
        // Starts with the widest selection, the first character of the journal code; the numbered
        // buttons narrow it.
        show_templates(1);
        // If not even that finds a template, the form says so and closes itself, and the caller
        // receives an empty code.
        if (grdViewMov.rows().empty()) {
            popmess(app, catalogue.msg_none_record);
            release();
        }
    }

    std::string uretval;

private:
    /// The button that compares this many characters of the journal code.
    cbutton& cmdR(std::size_t length) {
        auto* button = new cbutton{this, qPrintable(QString{"cmdR%1"}.arg(length)), QString::number(length),
                                   "", [this, length] { show_templates(length); }};
        // A length beyond the code has nothing to compare: for a code of two bytes, buttons 1 and
        // 2 work and 3 to 6 are off.
        button->setEnabled(length <= c_j_code.size());
        button->setFixedWidth(px(36));
        return *button;
    }

    void show_templates(std::size_t n_left_pos) {
        const CodePage code_page = locale().code_page;
        // The cut is at least as long as the code's first character, so a character of two bytes
        // is not split: button 1 then compares both bytes. An empty journal code gives an empty
        // prefix.
        const std::string_view prefix =
            c_j_code.empty()
                ? ""
                : code_page.cut(c_j_code, std::max(n_left_pos, code_page.first_length(c_j_code)));
        setWindowTitle(catalogue.chr_j_code + ": " + locale().decode(prefix));
        grdViewMov.show_rows(std::make_shared<ResultSet>(template_list(app.books(), locale(), prefix)));
        // Called after the new rows are in place, because the lower grid depends on which template
        // is now highlighted.
        show_lines();
        focus(grdViewMov);
        // With an empty list there is nothing to accept, so OK is switched off until another
        // length finds something.
        cmdOK.setEnabled(!grdViewMov.rows().empty());
    }

    std::string highlighted() const {
        const std::optional<std::size_t> row = grdViewMov.current_row();
        // Without a current row the code is empty, and callers must cope with that: show_lines
        // then asks for the lines of an empty code.
        return row ? std::string{grdViewMov.rows().get(*row, TextColumn{0})} : "";
    }

    void show_lines() {
        grdViewJour.show_rows(
            std::make_shared<ResultSet>(template_line_list(app.books(), locale(), highlighted())));
    }

    void choose() {
        // Taken before the form is released, while the grid still has its highlighted row.
        uretval = highlighted();
        release();
    }

    // Kept whole for the life of the form, since each button cuts its own prefix from it.
    const std::string c_j_code;
    grdviewer grdViewMov{
        this, "grdViewMov", {{"v_code", text::v_code, 180}, {"v_name", text::v_name, 400, true}}};
    grdviewer grdViewJour{this,
                          "grdViewJour",
                          {{"acc_no", catalogue.chr_acc_no, 110},
                           {"acc_name", catalogue.chr_acc_name, 220},
                           {"tr_desc", catalogue.chr_tr_desc, 260, true},
                           {"debit", catalogue.chr_debit, 120},
                           {"credit", catalogue.chr_credit, 120}}};
    cbutton cmdOK{this, "cmdOK", text::ok, "ok", [this] { choose(); }};
    cmdclose cmdClose{this, "cmdClose", text::exit};
};

} // namespace

std::string gl_vhtran(App& app, std::string_view j_code) {
    return run_modal<GL_VHTRAN>(app, j_code);
}

} // namespace tavo
