// Voucher templates: asks under which code and name a voucher is to be stored as one.
#include "accounts/screens/entry_messages.h"
#include "accounts/screens/template_screens.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Save as new template", " 另存為新的傳票模版", " 另存为新的传票模版"};
constexpr Text v_code{"Template Code:", "模版編號:", "模版编号:"};
constexpr Text v_name{"Template Name:", "模版名稱:", "模版名称:"};
constexpr Text owed{"Owed:", "擁有人:", "拥有人:"};
constexpr Text no_code{"請輸入傳票模版編號!"};
constexpr Text no_name{"請輸入傳票模版名稱!"};
constexpr Text code_exists{"這個傳票模版編號: %1 已經存在了!"};

} // namespace text

// Collects and checks the header of a new template but does not store it; that is left to the
// caller, who gets the header back.
class GL_SAVEAS_VHSAM : public baseform {
public:
    explicit GL_SAVEAS_VHSAM(App& app) : baseform(app, "GL_SAVEAS_VHSAM", text::caption) {
        no_close_box();
        txtOwed.set_value(app.user.gcuserid);
        body(Down{
            Fields{{text::v_code, txtVCode}, {text::v_name, txtVName}, {text::owed, Across{txtOwed}}},
            Buttons{cmdSave, cmdCancel},
        });
    }

    // Stays empty unless all checks in save have passed, so Cancel gives the caller no header.
    std::optional<TemplateHeader> uretval;

private:
    void save() {
        // Both values are trimmed first, so a code or name of blanks only counts as empty.
        const std::string v_code{trim(txtVCode.value())};
        const std::string v_name{trim(txtVName.value())};
        if (v_code.empty())
            return refuse(txtVCode, text::no_code, msg_information);
        // The code page goes along because the code is held as bytes: in a double-byte page such
        // as Big5, the byte of "|" can also be the second half of a character.
        if (!is_template_code(v_code, locale().code_page))
            return refuse(txtVCode, bar_in_template_code, msg_information);
        if (v_name.empty())
            return refuse(txtVName, text::no_name, msg_information);
        // Comes last because it has to ask the books, which is pointless for input that already
        // fails. It reserves nothing: the code is known to be free only at this moment.
        if (find_template(app.books(), v_code))
            return refuse(txtVCode, say(text::code_exists).arg(locale().decode(v_code)), msg_information);
        // The owner is taken from the signed-in user and not from the box, which only displays it.
        uretval = {.v_code = v_code, .v_name = v_name, .owed = app.user.gcuserid};
        release();
    }

    CodeBox txtVCode{this, "txtVCode", template_code_width};
    ctextbox txtVName{this, "txtVName", template_name_width};
    disnamefld txtOwed{this, "txtOwed", 2};
    cbutton cmdSave{this, "cmdSave", catalogue.cmd_save, "_save", [this] { save(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

std::optional<TemplateHeader> gl_saveas_vhsam(App& app) {
    return run_modal<GL_SAVEAS_VHSAM>(app);
}

} // namespace tavo
