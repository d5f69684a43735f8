/*
 * Shows the about box, a picture with the application's name and a close button, and opens the
 * help file from the HELP folder under app_fulldir.
 */
#include "core/screens/gl_about.h"

#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/labels.h"
#include "platform/os/paths.h"
#include "platform/os/shell.h"

namespace tavo {
namespace {

class frmAbout : public baseform {
public:
    explicit frmAbout(App& app) : baseform(app, "frmAbout", Text{"About...", "關於...", "关于..."}) {
        close_on_escape();
        // The label and the button are members with initialisers, so they exist before this body
        // lays them out.
        body(Down{Picture{"about", {420, 160}}, Across{lblVersion, Stretch{}, cmdClose}});
    }

private:
    clabel lblVersion{this, "lblVersion", app.program.sys_appname};
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace

void gl_about(App& app) {
    open_screen<frmAbout>(app);
}

void ViewHelp(App& app) {
    if (const std::optional<Path> gchelpfile = find_file(app.app_fulldir() / "HELP", "Etavo.chm"))
        open_help_file(*gchelpfile);
}

} // namespace tavo
