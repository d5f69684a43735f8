/*
 * Adds a journal code or renames one, and keeps its boxes in step with the books. Both changes go
 * through write(), which runs them, shows a message for a refusal and turns the result into true
 * or false. A rename relies on the reading that show() keeps in shown_, so the code has to be
 * shown first.
 */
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
    if (!is_blank(j_code))
        show(trim_right(j_code));
}

void JournalCodeBoxes::show(std::string_view j_code) {
    const std::optional<ShownCode> shown = read_code(form_.app.books(), journal_codes, j_code);
    // A code that is not found leaves an empty reading, so nothing of a code shown earlier stays
    // behind for a rename.
    shown_ = shown ? shown->row : AsRead{};
    if (shown) {
        txtJName.set_value(shown->code.name);
        txtJNo.show_text(QString::fromStdString(shown->code.other));
    }
}

bool JournalCodeBoxes::add() {
    return write([this] {
        return add_code(form_.app.books(), journal_codes, {txtJCode.value(), txtJName.value()});
    });
}

bool JournalCodeBoxes::rename() {
    return write([this] {
        return rename_code(form_.app.books(), journal_codes, txtJCode.value(), txtJName.value(), shown_);
    });
}

bool JournalCodeBoxes::write(const std::function<CodeRefused()>& change) {
    CodeRefused refused;
    // When the writing itself fails, `refused` may still be empty, and must not be taken for
    // success below.
    if (!try_writing(form_.app, [&] { refused = change(); }))
        return false;
    if (refused == CodeRefusal::locked)
        poperror(form_.app, text::msg_lock_journal);
    if (refused == CodeRefusal::changed) {
        const Catalogue& catalogue = form_.catalogue;
        poperror(form_.app,
                 catalogue.msg_changed_meanwhile.arg(catalogue.chr_j_code + " " + txtJCode.text().trimmed()));
        // If the code still exists, the name that now stands replaces the typed one, and a second
        // rename is compared with this new reading.
        show(txtJCode.value());
    }
    if (refused == CodeRefusal::duplicate) {
        poperror(form_.app, text::msg_dup_jcode);
        form_.focus(txtJCode);
    }
    return !refused;
}

} // namespace tavo
