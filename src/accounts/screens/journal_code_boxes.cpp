#include "accounts/screens/journal_code_boxes.h"

#include "dorvanix/dialogs/prompts.h"

namespace tavo {
namespace {

namespace text {
constexpr Text msg_dup_jcode{"Duplicate journal code, can not save!", "重復的憑證分類, 不能存檔!",
                             "重复的凭证分类，不能存档！"};
constexpr Text msg_lock_journal{"Lock file journal.dbf fails, retry it later!", "檔案鎖定失敗, 請稍候再重試!",
                                "文件锁定失败，请稍候再重试！"};
} // namespace text

} // namespace

JournalCodeBoxes::JournalCodeBoxes(baseform* form, std::string_view j_code)
    : txtJCode(form, "txtJCode", form->app.company.cosysjcode), txtJName(form, "txtJName", 12),
      txtJNo(form, "txtJNo", 6), form_(*form) {
    txtJCode.set_value(j_code);
    txtJCode.setEnabled(is_blank(j_code));
    txtJNo.setAlignment(Qt::AlignRight);
    txtJNo.show_text("0");
    if (is_blank(j_code))
        return;
    Journal& journal = form->app.books().journal();
    if (const std::optional<Record> row = journal.find("j_code", {trim_right(j_code)})) {
        txtJName.set_value((*row)[journal.j_name]);
        txtJNo.show_text(QString::number((*row)[journal.j_no]));
    }
}

bool JournalCodeBoxes::add() {
    return write([this] {
        return add_code(form_.app.books(), journal_codes, {txtJCode.value(), txtJName.value()});
    });
}

bool JournalCodeBoxes::rename() {
    return write(
        [this] { return rename_code(form_.app.books(), journal_codes, txtJCode.value(), txtJName.value()); });
}

bool JournalCodeBoxes::write(const std::function<CodeRefused()>& change) {
    CodeRefused refused;
    if (!try_writing(form_.app, [&] { refused = change(); }))
        return false;
    if (refused == CodeRefusal::locked)
        poperror(form_.app, text::msg_lock_journal);
    if (refused == CodeRefusal::duplicate) {
        poperror(form_.app, text::msg_dup_jcode);
        form_.focus(txtJCode);
    }
    return !refused;
}

} // namespace tavo
