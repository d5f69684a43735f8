#include "admin/rules/menu_rights.h"

namespace tavo {

void MenuRights::mark_all(bool granted) {
    for (std::size_t row = 0; row < size(); ++row)
        mark(row, granted);
}

void MenuRights::toggle(std::size_t row) {
    const bool granted = !get(row, has_right);
    mark(row, granted);
    if (granted || !get(row, has_sub))
        return;
    for (std::size_t other = 0; other < size(); ++other)
        if (get(other, type_no).starts_with(get(row, type_no)))
            mark(other, false);
}

MenuRights menu_rights(Books& books, RootTables& root, std::string_view user_id, const Locale& locale) {
    MenuSet& menu = root.menuset();
    const std::vector<Record> codes = menu.seek("type_no");

    const Reading reading{books};
    MenuRights rights{locale.code_page};
    for (const Record& code : codes)
        rights.add()
            .set(rights.type_no, code[menu.type_no])
            .set(rights.menu_name, code[menu.prompt(locale.language)])
            .set(rights.has_sub, code[menu.s_flag])
            .set(rights.has_right, get_selected(books, user_id, code[menu.type_no]));
    rights.stored = AsRead{books.usermenu().seek("user_id", {user_id})};
    return rights;
}

bool save_rights(Books& books, std::string_view user_id, const MenuRights& rights) {
    Transaction write{books};
    Usermenu& saved = books.usermenu();
    if (AsRead{saved.seek("user_id", {user_id})} != rights.stored)
        return false;
    for (std::size_t row = 0; row < rights.size(); ++row) {
        const std::string_view code = rights.get(row, rights.type_no);
        const bool granted = rights.get(row, rights.has_right);
        if (std::optional<Record> right = saved.find("user_type", {user_id, code}))
            write.update(right->set(saved.selected, granted));
        else
            write.append(saved.blank()
                             .set(saved.user_id, user_id)
                             .set(saved.type_no, code)
                             .set(saved.selected, granted));
    }
    write.commit();
    return true;
}

} // namespace tavo
