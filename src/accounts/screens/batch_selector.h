// The four ways of choosing a batch of vouchers, which posting and batch printing share.
#pragma once

#include "accounts/rules/voucher_batch.h"
#include "accounts/screens/code_combo.h"
#include "dorvanix/controls/labels.h"
#include "dorvanix/look_ups.h"

namespace tavo {

class BatchSelector {
public:
    /// `options_name` names the option group.
    BatchSelector(baseform* form, const char* options_name);

    /// The options, each beside its own controls.
    Item rows();
    Batch batch() const;

private:
    void enable_chosen_way();
    void list_numbers();
    void list_last_numbers();
    void list_last_codes();

    baseform* form_;
    /// Of the chosen code.
    QStringList numbers_;

    coptgrp options_;
    CodeCombo cboJournalCode{form_, "cboJournalCode", 150};
    clabel lblStartTranNo{form_, "lblStartTranNo", Text{"Tran. No. :", "交易號 :", "交易号 :"}};
    ccombobox cboStartTranNo{form_, "cboStartTranNo", 6};
    clabel lblEndTranNo{form_, "lblEndTranNo", to};
    ccombobox cboEndTranNo{form_, "cboEndTranNo", 6};
    CodeCombo cboStartJournalCode{form_, "cboStartJournalCode", 150};
    clabel lblEndJournalCode{form_, "lblEndJournalCode", to};
    CodeCombo cboEndJournalCode{form_, "cboEndJournalCode", 150};
    txtdate txtStartDate{form_, "txtStartDate", form_->app.company.cosyssdate};
    cmdlookupdate cmdLookStartDate{form_, "cmdLookStartDate", txtStartDate};
    clabel lblEndTranDate{form_, "lblEndTranDate", to};
    txtdate txtEndDate{form_, "txtEndDate", form_->app.company.cosysedate};
    cmdlookupdate cmdLookEndDate{form_, "cmdLookEndDate", txtEndDate};
    CodeCombo cboOwedBy{form_, "cboOwedBy", 150};

    static constexpr Text to{"To:", "至:"};
};

} // namespace tavo
