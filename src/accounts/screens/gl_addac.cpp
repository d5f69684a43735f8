/*
 * Lets the operator create one account without leaving the entry that needs it. The caller gives
 * the number, the operator fills in the rest, and Save appends the account and closes the form.
 * The result is true only after a successful write; closing the form in any other way leaves it
 * false.
 */
#include "accounts/screens/gl_addac.h"

#include "accounts/screens/account_boxes.h"
#include "dorvanix/controls/labels.h"

namespace tavo {
namespace {

namespace text {
constexpr Text caption{"Add Chart of Accounts", "新增會計科目表", "会计科目资料"};
constexpr Text ctrl_docno_caption{"You must check this box if you want to input control document",
                                  "選取這個選項才可以在會計傳票中輸入控制文檔",
                                  "您必须选取这个选项才可以在记帐凭证中输入控制文档"};
} // namespace text

class frmAddAcc : public baseform {
public:
    frmAddAcc(App& app, std::string_view acc_no) : baseform(app, "frmAddAcc", text::caption) {
        no_close_box();
        boxes_.show({.acc_no = std::string{trim(acc_no)}});
        // The number is fixed: the caller goes on with the number it passed in, so an account
        // under another number would not help it.
        boxes_.txtAccNo.setEnabled(false);
        boxes_.cboAccType.opens_when_empty = true;
        // Only the first grouping is offered here. The other two lists belong to the shared
        // AccountBoxes, so they are hidden and not left out.
        boxes_.cboGroup2.hide();
        boxes_.cboGroup3.hide();
        // Escape works only from the name and the type. Elsewhere the operator leaves with Cancel.
        on_key(Qt::Key_Escape, [this] {
            if (focusWidget() == &boxes_.txtAccName || focusWidget() == &boxes_.cboAccType)
                release();
        });
        body(Down{
            Frame{Caption{}, Fields{{lblAccNo, boxes_.txtAccNo},
                                    {lblAccName, boxes_.txtAccName},
                                    {lblAccType, Across{boxes_.cboAccType, boxes_.disTypeDes}},
                                    {lblCtrlDoc, boxes_.chkCtrlDocNo},
                                    {lblGroup, boxes_.cboGroup1}}},
            Buttons{cmdSave, cmdCancel},
        });
    }

    bool uretval = false;

private:
    void save() {
        Account account = boxes_.typed();
        // Outer blanks are cut from the name before it is written.
        account.acc_name = std::string{trim(account.acc_name)};
        uretval = boxes_.write([&] { return append_account(app.books(), account); });
        // After a failed write the form stays open with the input, and a later attempt sets the
        // result again.
        if (uretval)
            release();
    }

    AccountBoxes boxes_{this, text::ctrl_docno_caption};
    clabel lblAccNo{this, "lblAccNo", Text{"A/C No.:", "科目編號 :", "科目帐号 :"}};
    clabel lblAccName{this, "lblAccName", Text{"A/C Name:", "科目名稱 :", "科目名称 :"}};
    clabel lblAccType{this, "lblAccType", Text{"A/C Type:", "科目類型 :", "科目类型 :"}};
    clabel lblCtrlDoc{this, "lblCtrlDoc", Text{"Ctrl Doc:", "控制文檔 :", "控制文件 :"}};
    clabel lblGroup{this, "lblGroup", Text{"Grouping:", "類型排序 :", "类型排序 :"}};
    cbutton cmdSave{this, "cmdSave", Text{"\\<Save", "存檔(\\<S)", "保存(\\<S)"}, "_save",
                    [this] { save(); }};
    cbutton cmdCancel{this, "cmdCancel", Text{"\\<Cancel", "取消(\\<C)", "关闭(\\<C)"}, "_cancel",
                      [this] { release(); }};
};

} // namespace

bool gl_addac(App& app, std::string_view acc_no) {
    return run_modal<frmAddAcc>(app, acc_no);
}

} // namespace tavo
