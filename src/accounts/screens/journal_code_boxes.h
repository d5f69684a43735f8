// The boxes of one journal code, which its two dialogs share.
#pragma once

#include "accounts/rules/code_tables.h"
#include "dorvanix/controls/boxes.h"

namespace tavo {

struct JournalCodeBoxes {
    /// With a code, only the name can be typed; a code that exists shows its name and its counter.
    JournalCodeBoxes(baseform* form, std::string_view j_code);

    // Each says why it could not write, and then gives false.
    bool add();
    bool rename();

    CodeBox txtJCode;
    ctextbox txtJName;
    disnamefld txtJNo;

private:
    bool write(const std::function<CodeRefused()>& change);
    void show(std::string_view j_code);

    baseform& form_;
    /// The code as it was shown, which a rename compares with the code as it then stands.
    AsRead shown_;
};

} // namespace tavo
