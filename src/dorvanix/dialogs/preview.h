// The preview of a report's pages.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/labels.h"
#include "platform/report/pages.h"

#include <QScrollArea>

namespace tavo {

class Preview : public baseform {
public:
    Preview(App& app, const Pages& pages);

    // Declared before the sheet and the buttons, and so ready before them; the sheet reads it at
    // every paint.
    const Pages pages;

private:
    class Sheet;

    // Takes a page number counted from 0 and brings one that is out of range to the nearest page.
    void go_to(std::int64_t page);
    void ask_for_page();
    void zoom_by(int steps);
    // Sets the opening zoom here and not in the constructor, because it depends on the width the
    // view has been given.
    void shown() override;

    // Counted from 0; the label and the page prompt add 1.
    int page_ = 0;
    /// Pixels to a point.
    double zoom_ = 1;

    QScrollArea view_{this};
    // Owned by view_ once the constructor has handed it over.
    Sheet* sheet_;
    LookUpButton cmdFirst{this, "cmdFirst", "first", [this] { go_to(0); }};
    LookUpButton cmdPrevious{this, "cmdPrevious", "previous", [this] { go_to(page_ - 1); }};
    LookUpButton cmdNext{this, "cmdNext", "next", [this] { go_to(page_ + 1); }};
    // The count is one past the last page; go_to() brings it back.
    LookUpButton cmdLast{this, "cmdLast", "last", [this] { go_to(pages.count()); }};
    clabel lblPage{this, "lblPage"};
    cbutton cmdGoTo;
    cbutton cmdZoomIn;
    cbutton cmdZoomOut;
    cbutton cmdPrint;
    cmdclose cmdClose{this, "cmdClose", catalogue.cmd_close};
};

} // namespace tavo
