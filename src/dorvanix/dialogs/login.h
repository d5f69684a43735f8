// The two dialogs that check who the operator is.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/labels.h"

namespace tavo {

class Login : public frm_no_frame {
public:
    explicit Login(App& app);

    /// True when somebody has logged in; `app.user` then says who.
    bool uretval = false;

private:
    void user_login();
    std::optional<CurrentUser> first_login();
    void count_wrong_attempt();

    int gncounter = 1;
    clabel lblNote;
    CodeBox txtUserID{this, "txtUserID", 2};
    PasswordBox txtPassWord{this, "txtPassWord"};
    cbutton cmdLogin{this, "cmdLogin", catalogue.cmd_login, "ok", [this] { user_login(); }};
    cmdclose cmdLogout{this, "cmdLogout", catalogue.cmd_exit};
};

/// Asks for the current user's password.
class currpass : public frm_no_frame {
public:
    explicit currpass(App& app);

    bool uretval = false;

private:
    bool check();

    int gncounter = 1;
    PasswordBox txtPassword{this, "txtPassword"};
};

} // namespace tavo
