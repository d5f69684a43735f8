// The look-ups that every screen has: accounts, control documents and dates.
#pragma once

#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"

namespace tavo {

// Each opens its list under the box and writes the choice into it.
void look_start_account(ctextbox& box, std::string_view group3 = {});
void look_end_account(ctextbox& box, std::string_view start, std::string_view group3 = {});
void look_start_document(ctextbox& box);
void look_end_document(ctextbox& box, std::string_view start);

/// The calendar. Cancelling it on an empty box gives today.
void look_date(txtdate& box);

/// The calendar button beside a date box.
class cmdlookupdate : public LookUpButton {
public:
    cmdlookupdate(baseform* form, const char* name, txtdate& box)
        : LookUpButton(form, name, "calendar", [&box] { look_date(box); }) {}
};

/// The two boxes of an account range and their search buttons. A number that is not in the chart, or an
/// end below the start, opens the list on Enter and is corrected when its box is left.
struct AccountRange {
    /// `group3` narrows the lists of the search buttons.
    explicit AccountRange(baseform* form, const std::string& group3 = {});

    Item start() { return Across{txtstartacc, cmdstartacc}; }
    Item end() { return Across{txtendacc, cmdendacc}; }
    void set_enabled(bool enabled) {
        for (QWidget* control :
             std::initializer_list<QWidget*>{&txtstartacc, &cmdstartacc, &txtendacc, &cmdendacc})
            control->setEnabled(enabled);
    }

    CodeBox txtstartacc;
    CodeBox txtendacc;
    LookUpButton cmdstartacc;
    LookUpButton cmdendacc;
};

/// The same for a range of control documents, whose numbers some line must carry.
struct DocumentRange {
    explicit DocumentRange(baseform* form);

    Item start() { return Across{txtStartDoc, cmdStartDoc}; }
    Item end() { return Across{txtEndDoc, cmdEndDoc}; }

    ctextbox txtStartDoc;
    ctextbox txtEndDoc;
    LookUpButton cmdStartDoc;
    LookUpButton cmdEndDoc;
};

} // namespace tavo
