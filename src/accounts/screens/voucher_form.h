// The form of voucher entry. gl_upd2.cpp has its layout, its states and its buttons; gl_upd2_header.cpp
// the boxes by which a voucher is chosen and dated.
#pragma once

#include "accounts/rules/voucher_entry.h"
#include "accounts/screens/gl_upd2.h"
#include "accounts/screens/line_entry_form.h"

namespace tavo {

class frmGLupd : public LineEntryForm {
public:
    frmGLupd(App& app, std::optional<ListedLine> direct_edit);

    bool uretval = false;

private:
    void lay_out();
    void show_entry() override;
    void showbutton() override;
    void show_printer();
    void shown() override;
    void ended(Ended how) override;
    std::string name_to_delete() const override;
    void focus_on(EntryRefusal::Reason reason) override;
    void printform() override;
    void print(const Voucher& printed);
    void take_template();
    void save_as_sample();
    bool key_pressed(const QKeyEvent& key) override;
    void unload() override;

    void connect_header();
    bool header_key(int key);
    void take_code(const std::string& j_code);
    void lookup_j_code();
    void look_up_code_by_button();
    void take_number();
    void lookup_j_no();
    void look_up_number_by_button();
    void lookupform() override;
    void open(const std::function<Refused()>& rule);
    bool take_date();
    void look_up_date();
    bool may_enter_grid();

    VoucherEntry& voucher_ = static_cast<VoucherEntry&>(*entry_);
    const std::optional<ListedLine> direct_edit_;
    /// The journal code has just been created, so it has no vouchers to look up.
    bool code_is_new_ = false;

    LookUpButton cmdLookJCode{this, "cmdLookJCode", "search", [this] { look_up_code_by_button(); }};
    NumberBox txtJNO{this, "txtJNO", 6};
    LookUpButton cmdLookJNo{this, "cmdLookJNo", "search", [this] { look_up_number_by_button(); }};
    txtdate txtTrDate{this, "txtTrDate"};
    LookUpButton cmdLookDate{this, "cmdLookDate", "calendar", [this] { look_up_date(); }};
    cbutton btnSaveAs;
    cbutton cmdSample;
    cbutton cmdSetPtr;
    disnamefld disPrinterName{this, "disPrinterName"};
    disnamefld disPageSize{this, "disPageSize", 9};
    cchkbox disPreview;
    cchkbox disAutoPrint;
};

} // namespace tavo
