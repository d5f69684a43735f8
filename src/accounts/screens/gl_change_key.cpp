/*
 * Shows the current key of a record and asks for a new one, for any kind of record. The caller
 * supplies the captions, the width and the test for a taken key, and does the renaming itself with
 * the key returned.
 */
#include "accounts/screens/gl_change_key.h"

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text key_exists{"This Master Key already exists. Please enter a NEW one.",
                          "這個編碼已經存在, 請另外輸入新的編碼!", "这个编码已经存在, 请另外输入新的编码!"};
} // namespace text

class frmChangeKey : public baseform {
public:
    frmChangeKey(App& app, const KeyChange& change)
        : baseform(app, "gl_change_key", change.title), change_(change) {
        disCurrId.set_value(change.current_key);
        default_button(cmdOK);
        body(Down{Across{Picture{"key"}, Fields{{lblCurrId, disCurrId}, {lblNewId, txtNewId}}},
                  Buttons{cmdOK, cmdCancel}});
    }

    std::string uretval;

private:
    void accept() {
        const std::string key = txtNewId.value();
        // An empty key skips the test and closes the form, so OK on an empty box has the same
        // result as Cancel. A taken key keeps the form open.
        if (!key.empty() && change_.is_taken(key))
            return refuse(txtNewId, text::key_exists, msg_information);
        uretval = key;
        release();
    }

    // A reference, so the caller's KeyChange must outlive the dialog. It stands before the
    // controls because members are built in order of declaration and they read it.
    const KeyChange& change_;
    clabel lblCurrId{this, "lblCurrId", change_.current_label};
    disnamefld disCurrId{this, "disCurrId", change_.width};
    clabel lblNewId{this, "lblNewId", change_.new_label};
    CodeBox txtNewId{this, "txtNewId", change_.width};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { accept(); }};
    cbutton cmdCancel{this, "cmdCancel", catalogue.cmd_cancel, "_cancel", [this] { release(); }};
};

} // namespace

std::string gl_change_key(App& app, const KeyChange& change) {
    return run_modal<frmChangeKey>(app, change);
}

} // namespace tavo
