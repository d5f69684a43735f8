/*
 * One dialog template asks for text, a number or a date, depending on the box type it is given.
 * Its result starts as the initial value and is replaced only when OK is pressed, which is how
 * Cancel returns the default. The three InputValue() overloads differ only in the box, its extra
 * arguments and, for text, the password display.
 */
#include "dorvanix/dialogs/input_value.h"

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/labels.h"

namespace tavo {
namespace {

// ValueBox must offer value() and set_value(); the type that value() returns becomes the type of
// the dialog's result.
template <class ValueBox>
class InputDialog : public frm_no_frame {
public:
    using Value = decltype(std::declval<ValueBox>().value());

    // The extra arguments follow the parent and the name into the box's constructor: a width for
    // text, 9 for a number, none for a date.
    template <class... BoxArguments>
    InputDialog(App& app, const Caption& prompt, const Value& initial, BoxArguments... arguments)
        : frm_no_frame(app, "InputValue"), uretval(initial),
          txtInputValue(this, "txtInputValue", arguments...), lblTitle(this, "lblTitle", prompt) {
        txtInputValue.set_value(initial);
        lblTitle.wrap_at(420);
        default_button(cmdOK);
        close_on_escape();
        body(Down{lblTitle, txtInputValue, Buttons{cmdOK, cmdCancel}});
    }

    Value uretval;
    // Public so that the text overload can change the echo mode before the dialog is shown.
    ValueBox txtInputValue;

private:
    void accept() {
        uretval = txtInputValue.value();
        release();
    }

    clabel lblTitle;
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { accept(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_close};
};

} // namespace

std::string InputValue(App& app, const Caption& prompt, std::string_view text, int width,
                       bool password_mode) {
    // Built here and not through run_modal(), because the echo mode has to be set between
    // construction and showing.
    InputDialog<ctextbox> dialog{app, prompt, std::string{text}, width};
    if (password_mode)
        dialog.txtInputValue.setEchoMode(QLineEdit::Password);
    dialog.show_modal();
    return dialog.uretval;
}

std::int64_t InputValue(App& app, const Caption& prompt, std::int64_t number) {
    return run_modal<InputDialog<NumberBox>>(app, prompt, number, 9);
}

Date InputValue(App& app, const Caption& prompt, Date date) {
    return run_modal<InputDialog<txtdate>>(app, prompt, date);
}

} // namespace tavo
