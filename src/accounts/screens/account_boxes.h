// The boxes of one account, which the chart of accounts and the quick add share.
#pragma once

#include "accounts/rules/chart_upkeep.h"
#include "accounts/screens/code_combo.h"
#include "dorvanix/controls/boxes.h"
#include "dorvanix/controls/buttons.h"

namespace tavo {

struct AccountBoxes {
    AccountBoxes(baseform* form, const Text& ctrl_docno_caption);

    /// The operator has changed something other than the number.
    Action on_change;

    /// Also reads the lists anew, as their tables may have changed.
    void show(const Account& account);
    Account typed() const;

    /// Runs a write of the chart. When it is refused or fails, says why and gives false.
    bool write(const std::function<AccountRefused()>& change);

    CodeBox txtAccNo;
    ctextbox txtAccName;
    CodeCombo cboAccType;
    disnamefld disTypeDes;
    cchkbox chkCtrlDocNo;
    CodeCombo cboGroup1;
    CodeCombo cboGroup2;
    CodeCombo cboGroup3;

private:
    void refuse(AccountRefusal refusal);
    QString shown_number() const;

    baseform& form_;
};

} // namespace tavo
