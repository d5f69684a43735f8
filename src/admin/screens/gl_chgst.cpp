/*
 * Asks for new widths for three accounting fields in a modal dialog and hands them back to the
 * caller. Each spinner starts at the width the open books now have and cannot go below it, so a
 * field can be kept or widened but not narrowed. Save copies the three values into the result and
 * closes the form, while Cancel and Escape leave the result empty.
 */
#include "admin/screens/gl_chgst.h"

#include "dorvanix/controls/buttons.h"
#include "dorvanix/controls/choices.h"
#include "dorvanix/controls/labels.h"

namespace tavo {
namespace {
namespace text {

constexpr Text caption{"Extend Field Length of the Database", "增加欄位長度", "增加栏位长度"};
constexpr Text title{" You can extend the length of the following fields:", " 您可以增加以下欄位的長度:",
                     " 您可以增加以下栏位的长度:"};
constexpr Text acc_no{"Chart of Accounts - Account No. (8~20):", "會計科目表 - 科目編號 (8~20):",
                      "会计科目表 - 科目编号 (8~20):"};
constexpr Text j_code{"Accounting Voucher - Journal Code (6~12):", "會計傳票 - 傳票分類 (6~12):",
                      "会计凭证 - 凭证类型 (6~12):"};
constexpr Text tr_desc{
    "Accounting Voucher - Particular (38~240):", "會計傳票 - 摘要 (38~240):", "会计凭证 - 摘要 (38~240):"};

} // namespace text

class frmChgStru : public baseform {
public:
    explicit frmChgStru(App& app) : baseform(app, "frmChgStru", text::caption) {
        // A click on an arrow moves the width by two, from 8 to 10 for example.
        for (cspinner* spinner : {&sprCoSysAccNo, &sprCoSysJCode, &sprCoSysTrDesc})
            spinner->setSingleStep(2);
        no_close_box();
        close_on_escape();
        body(Down{
            lblTitle,
            Frame{{},
                  Fields{{text::acc_no, sprCoSysAccNo},
                         {text::j_code, sprCoSysJCode},
                         {text::tr_desc, sprCoSysTrDesc}}},
            Buttons{cmdOK, cmdCancel},
        });
    }

    // Stays empty until take_widths fills it, so an empty value tells the caller that nothing was
    // chosen.
    std::optional<Widths> uretval;

private:
    void take_widths() {
        uretval = Widths{sprCoSysAccNo.value(), sprCoSysJCode.value(), sprCoSysTrDesc.value()};
        release();
    }

    // The member pointer picks the same field from the present widths and from the widest ones
    // allowed. With 10 present and 20 as the widest, the range is 10 to 20; with 24 present it is
    // 24 to 24, because the maximum is raised to keep the range from turning over.
    cspinner spinner_for(const char* name, int Widths::*width) {
        const int present = app.books().gl().widths().*width;
        return {this, name, present, std::max(present, widest.*width), present};
    }

    cboxtitle lblTitle{this, "lblTitle", text::title};
    cspinner sprCoSysAccNo = spinner_for("sprCoSysAccNo", &Widths::acc_no);
    cspinner sprCoSysJCode = spinner_for("sprCoSysJCode", &Widths::j_code);
    cspinner sprCoSysTrDesc = spinner_for("sprCoSysTrDesc", &Widths::tr_desc);
    cbutton cmdOK{this, "cmdOK", catalogue.cmd_save, "_save", [this] { take_widths(); }};
    cmdclose cmdCancel{this, "cmdCancel", catalogue.cmd_cancel};
};

} // namespace

std::optional<Widths> gl_chgst(App& app) {
    return run_modal<frmChgStru>(app);
}

} // namespace tavo
