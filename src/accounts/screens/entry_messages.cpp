/*
 * Turns the refusal of a voucher or template entry into one message box, or into silence. The
 * refusal carries a reason and a subject. The switch in tell picks the wording by reason, and the
 * subject, such as a journal code or an account number, fills the %1 of the texts that have one.
 * Most wordings stand here in up to three languages, while those shared with other screens come
 * from the catalogue. Nothing is stored or decided here: whether an entry is refused is settled
 * before tell is called.
 */
#include "accounts/screens/entry_messages.h"

#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {
namespace text {

constexpr Text unknown_code{"Not found journal code: %1"};
// The %1 is the journal code, filled in by naming within tell. The limit 999999 is written out in
// all three languages, so a change of the limit means a change to each string.
constexpr Text counter_full{
    "The numbers of journal code %1 have reached 999999. Please type a free number, or use another code.",
    "傳票分類 %1 的編號已達 999999，請輸入未使用的編號，或改用其他分類。",
    "凭证类型 %1 的编号已达 999999，请输入未使用的编号，或改用其他类型。"};
constexpr Text held{"This accounting voucher is locked by another user, you can not edit it !",
                    "這張會計傳票已被其他用戶鎖定，您不能修改！",
                    "这张记帐凭证已被其他用户锁定，您不能修改！"};
constexpr Text stock_voucher{"This voucher has been posted from stock system, you can not edit it!",
                             "這張會計傳票是由倉庫系統所傳送，您不能再修改！",
                             "这张记帐凭证是由库存系统所传送，您不能再修改！"};
constexpr Text posted{"This voucher has been posted by user, you can not re-edit it!",
                      "這張傳票已經過帳，您不能再修改！", "这张记帐凭证已经过帐，您不能再修改！"};
constexpr Text msg_notowed{"This voucher is not owed by you, you can not edit it!",
                           "這張傳票並非由您所輸入，您不能再修改！",
                           "这张记帐凭证并非由您所输入，您不能再修改！"};
constexpr Text header_locked{
    "This tran. no. has been locked by another user, you can not edit this voucher !",
    "這個傳票號已被其他用戶鎖定，您不能修改這張傳票！", "这个凭证号已被其他用户锁定，您不能修改这张凭证！"};
constexpr Text msg_jcode_err{"You must enter journal code", "用戶必須輸入傳票號!", "您必须输入凭证分类！"};
constexpr Text no_date{"You must enter transaction date", "用戶必須輸入交易日期!", "您必须输入交易日期！"};
constexpr Text msg_drcr_balance{"Debit & Credit is not balance, can not save!",
                                "傳票的借方&貸方不平衡, 不能存檔!", "借方和贷方不平衡，不能保存记帐凭证！"};
constexpr Text msg_cannot_negative{"Negative will not accept!", "不能輸入負數! ", "不能输入负数! "};
// Here the %1 is an account number, taken from the same subject field that carries a journal code
// for other reasons.
constexpr Text missing_account{"Account: %1 has been removed, you can not save it !",
                               "科目帳戶: %1被其他用戶刪除, 不能存檔!",
                               "科目帐户: %1被其他用户删除，不能存档！"};
constexpr Text invalid_voucher{
    "This is a invalid account voucher, \rPlease re-input all of the detail record !\r"
    "If you don't want to save this voucher,\ryou can revert the changing and delete it!",
    "用戶所輸入的傳票無效,\r請重新輸入傳票的明細資料!\r如果用戶確實不想保存這張傳票,\r可以取消存檔或刪除這張傳票!",
    "您所输入的凭证无效，\r请重新输入凭证的明细资料！\r如果您确实不想保存这张凭证，\r可以取消保存或删除这张凭证！"};
// Held as a separate constant because invalid_template uses this wording twice, in its first and
// its third place.
constexpr const char* invalid_template_in_english =
    "This is a invalid voucher template, \rPlease re-input all of the detail record !\r"
    "If you don't want to save this template,\ryou can revert the changing and delete it!";
constexpr Text invalid_template{
    invalid_template_in_english,
    "用戶所輸入的傳票模版無效,\r請重新輸入模版的明細資料!\r如果用戶確實不想保存這張模版,\r可以取消存檔或刪除這張模版!",
    invalid_template_in_english};
constexpr Text ledger_locked{"The file has been locked by another user, you can not save it now!",
                             "檔案已被其他用戶鎖定，現在不能存檔！", "文件已被其他用户锁定，现在不能保存！"};

} // namespace text
} // namespace

// Each reason ends in its own return, so one refusal never gives more than one message. The
// document matters for two reasons only, reserved_code and no_lines; the others read the same for
// a voucher and a template.
void tell(App& app, const EntryRefusal& refusal, Document document) {
    // Picks the operator's language, decodes the subject through the locale and puts it in place
    // of %1. With English and the subject JV, unknown_code becomes "Not found journal code: JV".
    const auto naming = [&](const Text& text) {
        return text.in(app.language).arg(app.locale().decode(refusal.subject));
    };
    const bool is_voucher = document == Document::voucher;
    switch (refusal.reason) {
    case EntryRefusal::reserved_code:
        // The text is the same for both documents, and only the kind of box differs: popmess for a
        // voucher, poperror for a template.
        return (is_voucher ? popmess : poperror)(app, app.catalogue.msg_reserve_jcode);
    case EntryRefusal::unknown_code:
        return poperror(app, naming(text::unknown_code));
    case EntryRefusal::counter_full:
        return popmess(app, naming(text::counter_full));
    case EntryRefusal::held:
        return popmess(app, text::held);
    case EntryRefusal::stock_voucher:
        return poperror(app, text::stock_voucher);
    case EntryRefusal::no_right:
    // Silent, unlike date_outside_period further down, which does give a message. The two names
    // are easily confused.
    case EntryRefusal::outside_period:
        return;
    case EntryRefusal::posted:
        return poperror(app, text::posted);
    case EntryRefusal::not_owner:
        return poperror(app, text::msg_notowed);
    case EntryRefusal::header_locked:
        return popmess(app, text::header_locked);
    case EntryRefusal::no_code:
        return poperror(app, text::msg_jcode_err);
    case EntryRefusal::no_date:
        return poperror(app, text::no_date);
    case EntryRefusal::date_outside_period:
        return poperror(app, app.catalogue.msg_over_accyear);
    case EntryRefusal::unbalanced:
        return poperror(app, text::msg_drcr_balance);
    case EntryRefusal::negative_amount:
        return popmess(app, text::msg_cannot_negative);
    case EntryRefusal::missing_account:
        return poperror(app, naming(text::missing_account));
    case EntryRefusal::no_lines:
        return popmess(app, is_voucher ? text::invalid_voucher : text::invalid_template);
    case EntryRefusal::ledger_locked:
        return poperror(app, text::ledger_locked);
    case EntryRefusal::changed:
        // The marker in the catalogue text takes a caption and the subject together: in English
        // the subject RENT gives "Template Code RENT". The subject of this reason is therefore
        // read as a template code.
        return poperror(app, app.catalogue.msg_changed_meanwhile.arg(template_code.in(app.language) + " " +
                                                                     app.locale().decode(refusal.subject)));
    }
}

} // namespace tavo
