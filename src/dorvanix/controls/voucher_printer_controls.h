// The four settings of voucher printing, as the printer set-up and the company parameters show them.
#pragma once

#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/two_column_combo.h"

namespace tavo {

struct VoucherPrinterControls {
    static constexpr Text preview{"  Preview voucher before output to printer:", "  列印傳票之前先預覽",
                                  "  打印凭证之前先预览"};
    static constexpr Text auto_print{"  Output to printer automatically on saving voucher",
                                     "  傳票存檔時自動列印", "  凭证存档时自动打印"};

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
