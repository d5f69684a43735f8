// The four settings of voucher printing, as the printer set-up and the company parameters show them.
#pragma once

#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/two_column_combo.h"

namespace tavo {

struct VoucherPrinterControls {
    /// They start with the settings in force. With no printer installed they are disabled.
    explicit VoucherPrinterControls(baseform* form);

    bool has_printers() const { return cboPrinterName.count() > 0; }
    /// The controls with their labels, for the form's body.
    Item fields();
    /// A list without a choice stores a blank.
    void store_into(ProgramSettings& settings) const;

    TwoColumnCombo cboPrinterName;
    TwoColumnCombo cboPageSize;
    cchkbox chkPreview;
    cchkbox chkAutoPrint;
};

} // namespace tavo
