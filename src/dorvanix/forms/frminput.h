// The base forms of record entry: a bar of standard buttons, a key legend, and the hooks that they call.
#pragma once

#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/labels.h"

namespace tavo {

class frminput : public baseform {
protected:
    frminput(App& app, const char* window_name, const Caption& caption);

    /// The button bar (with `more_buttons` at its right end) and the legend, above the screen's own content.
    void entry_body(const Item& content, const Item& more_buttons = Stretch{});

    virtual void lookupform() {}
    virtual void closeform() {}
    /// Add and Cancel.
    virtual void revertform() {}
    virtual void saveform() {}
    virtual void printform() {}
    virtual void changeform() {}
    virtual void deleteform() {}

    cbutton btnInsert{this, "btnInsert", catalogue.cmd_add, "insert", [this] { revertform(); }};
    /// Keys typed ahead of the click would land in the look-up list.
    cbutton btnEdit{this, "btnEdit", catalogue.cmd_edit, "edit", [this] {
                        app.desktop.discard_typed_ahead();
                        lookupform();
                    }};
    cbutton btnDelete{this, "btnDelete", catalogue.cmd_delete, "delete", [this] { deleteform(); }};
    cbutton btnSave{this, "btnSave", catalogue.cmd_save, "_save", [this] { saveform(); }};
    cbutton btnRevert{this, "btnRevert", catalogue.cmd_cancel, "_cancel", [this] { revertform(); }};
    cbutton btnPrint{this, "btnPrint", catalogue.cmd_print, "print", [this] { printform(); }};
    cbutton btnKey{this, "btnKey", catalogue.cmd_key, "key", [this] { changeform(); }};
    cbutton btnClose{this, "btnClose", catalogue.cmd_exit, "exit", [this] { closeform(); }};
    /// A screen may set its own text; on a scaled screen `entry_body` replaces it.
    clabel lblEnterConfirm{
        this, "lblEnterConfirm",
        "Enter=Search, F2=Insert, F3=Locate, F4=Copy, F5=Search, F6=Delete, F7=Print, F9=Save, ESC=Exit"};
};

/// For one record at a time.
class frmbaseupd : public frminput {
protected:
    frmbaseupd(App& app, const char* window_name, const Caption& caption)
        : frminput(app, window_name, caption) {
        btnEdit.setIcon(picture("search"));
    }
};

/// For documents of many lines, which have no key to convert.
class frmtickupd : public frminput {
protected:
    frmtickupd(App& app, const char* window_name, const Caption& caption)
        : frminput(app, window_name, caption) {
        btnKey.hide();
    }
};

} // namespace tavo
