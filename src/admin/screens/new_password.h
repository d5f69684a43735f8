// The two boxes in which a new password is typed and confirmed.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/dialogs/prompts.h"

namespace tavo {

/// Whether the two agree, blanks at their ends aside. If not, the operator is told and starts again.
inline bool is_confirmed(PasswordBox& password, PasswordBox& confirmation, const Caption& complaint) {
    if (trim(password.value()) == trim(confirmation.value()))
        return true;
    poperror(password.form().app, complaint);
    password.set_value({});
    confirmation.set_value({});
    password.form().focus(password);
    return false;
}

} // namespace tavo
