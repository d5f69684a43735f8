/*
 * Ties the boxes of one account to the rules of the chart. show fills them from an Account and
 * typed reads them back as one; write runs a change that the screen supplies and turns a refusal
 * into a message, moving the focus to the box at fault where one is known. The screen learns of
 * edits through on_change, which the number box does not run.
 */
#include "accounts/screens/account_boxes.h"

#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text msg_acc_no{"Acc. No must be inputted", "不能留空科目帳戶", "不能留空科目帐户"};
constexpr Text msg_dup_acc{"Duplicate Acc. No.", "重復的科目帳戶: ", "重复的科目帐户"};
constexpr Text msg_acc_name{"Acc. Name must be inputted", "不能留空科目名稱", "不能留空科目名称"};
constexpr Text msg_acc_type{"Acc. Type must be inputted", "不能留空科目類型", "不能留空科目类型"};
constexpr Text msg_acc_used{"A voucher now uses this account, you can not delete it !",
                            "這個科目已經有交易，不能刪除！", "这个科目已经有交易，不能删除！"};
constexpr Text msg_acc_gone{"Another user has removed or converted %1 !", "%1 已被其他用戶刪除或更改編號！",
                            "%1 已被其他用户删除或更改编号！"};
} // namespace text

// Width of the descriptions in all four drop-downs.
constexpr int list_width = 200;

} // namespace

AccountBoxes::AccountBoxes(baseform* form, const Text& ctrl_docno_caption)
    : txtAccNo(form, "txtAccNo", form->app.company.cosysaccno), txtAccName(form, "txtAccName", 30),
      cboAccType(form, "cboAccType", list_width), disTypeDes(form, "disTypeDes", 24),
      chkCtrlDocNo(form, "chkCtrlDocNo", ctrl_docno_caption), cboGroup1(form, "cboGroup1", list_width),
      cboGroup2(form, "cboGroup2", list_width), cboGroup3(form, "cboGroup3", list_width), form_(*form) {
    // on_change is looked up at each edit, so the screen may set it after construction. The boxes
    // keep `this`, so the struct must stay where it was built.
    const Action changed = [this] {
        disTypeDes.show_text(cboAccType.description());
        form_.run_hook(on_change);
    };
    txtAccName.on_change = chkCtrlDocNo.on_change = cboAccType.on_change = changed;
    cboGroup1.on_change = cboGroup2.on_change = cboGroup3.on_change = changed;
}

void AccountBoxes::show(const Account& account) {
    const auto show_code = [](CodeCombo& box, const CodeTable& codes, std::string_view code) {
        // The list comes first, because filling it leaves nothing chosen. A code that its table
        // has lost is then added by set_value instead of being dropped from the account.
        box.list(codes);
        box.set_value(code);
    };
    txtAccNo.set_value(account.acc_no);
    txtAccName.set_value(account.acc_name);
    show_code(cboAccType, account_types, account.acc_type);
    disTypeDes.show_text(cboAccType.description());
    chkCtrlDocNo.setChecked(account.ctrl_docno);
    show_code(cboGroup1, account_groups[0], account.group1);
    show_code(cboGroup2, account_groups[1], account.group2);
    show_code(cboGroup3, account_groups[2], account.group3);
}

Account AccountBoxes::typed() const {
    // Given by position, so the order must follow that of Account.
    return {txtAccNo.value(),  txtAccName.value(), cboAccType.value(), chkCtrlDocNo.isChecked(),
            cboGroup1.value(), cboGroup2.value(),  cboGroup3.value()};
}

bool AccountBoxes::write(const std::function<AccountRefused()>& change) {
    // Filled from inside the lambda, as try_writing itself tells only whether the writing went
    // through. False from it ends here without a refusal to show; a refusal by the rules is
    // explained by refuse().
    AccountRefused refused;
    if (!try_writing(form_.app, [&] { refused = change(); }))
        return false;
    if (refused)
        refuse(*refused);
    return !refused;
}

/// As the refusals name the account.
QString AccountBoxes::shown_number() const {
    // With 1001 typed, the %1 of a message becomes the catalogue's caption, a space and 1001.
    return form_.catalogue.chr_acc_no + " " + txtAccNo.text().trimmed();
}

void AccountBoxes::refuse(AccountRefusal refusal) {
    // The message comes before the focus moves, so the operator returns to the box that needs
    // correcting.
    const auto stop = [this](const Caption& why, QWidget* at_fault = nullptr) {
        poperror(form_.app, why);
        if (at_fault)
            form_.focus(*at_fault);
    };
    switch (refusal) {
    case AccountRefusal::no_number:
        return stop(text::msg_acc_no, &txtAccNo);
    case AccountRefusal::duplicate:
        return stop(text::msg_dup_acc);
    case AccountRefusal::no_name:
        return stop(text::msg_acc_name, &txtAccName);
    case AccountRefusal::no_type:
        return stop(text::msg_acc_type, &cboAccType);
    case AccountRefusal::in_use:
        return stop(text::msg_acc_used);
    case AccountRefusal::gone:
        return stop(form_.say(text::msg_acc_gone).arg(shown_number()));
    case AccountRefusal::changed:
        return stop(form_.catalogue.msg_changed_meanwhile.arg(shown_number()));
    }
}

} // namespace tavo
