/*
 * Photographs the screens from the welcome to the menu, and those of a first login.
 */
#include "driver/screen_test.h"

namespace tavo {

TEST_P(Gallery, StartingScreens) {
    Operator& op = start();
    photograph("gl_welcome");
    op.type("\n");
    photograph("sele_com");
    op.type("\nSU");
    photograph("login");
    // A wrong password, to bring up a message box.
    op.type("1\n");
    photograph("message_box");
    op.type("\nSU123\n");
    photograph("menu", *QApplication::activePopupWidget());
    op.choose("39");
    photograph("gl_about");
    photograph("main_window", app().desktop);
}

TEST_P(Gallery, FirstLogin) {
    // Without any user, the login asks for a first supervisor.
    installation.remove_demo_user();
    Operator& op = start().type("\n\nAB");
    photograph("login_first");
    op.type("PW\n");
    photograph("set_supr");
}

} // namespace tavo
