// The two dialogs that ask where a report goes.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/choices.h"

namespace tavo {

// The numbers matter: frmOutPut casts its option number to this type, so printer, screen and file
// must stay 1, 2 and 3, with abort at 0 for no choice.
enum class Output { abort, printer, screen, file };

class frmOutPut : public baseform {
public:
    explicit frmOutPut(App& app);

    // Starts as abort and changes only on OK, so Cancel and Escape need no code of their own.
    Output uretval = Output::abort;

private:
    coptgrp opgOutPut;
    cbutton cmdOK;
    cmdclose cmdCancel;
};

inline Output prt_where(App& app) {
    return run_modal<frmOutPut>(app);
}

class frmExport : public baseform {
public:
    explicit frmExport(App& app);

    /// Both stay empty when the operator cancels.
    Path cfilename;
    std::string cfileformat;

private:
    // The way to a file name: the box is display-only, and a successful choice here is what
    // enables OK.
    void choose_file();
    void accept();

    ccombobox cboFileFormat{this, "cboFileFormat", 44};
    PathBox txtFileName{this, "txtFileName"};
    cbutton cmdSaveAs{this, "cmdSaveAs", "...", "", [this] { choose_file(); }};
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_ok, "ok", [this] { accept(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_close};
};

} // namespace tavo
