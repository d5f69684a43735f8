#include "admin/rules/first_supervisor.h"

#include "gl_lib/logins.h"

namespace tavo {

bool create_first_supervisor(Books& books, RootTables& root, std::string_view user_id,
                             std::string_view password, PasswordAddends addends, CompanySettings& company,
                             int year) {
    MenuSet& menu = root.menuset();
    const std::vector<Record> codes = menu.seek("type_no");

    Transaction write{books};
    if (has_users(books))
        return false;
    Usermenu& rights = books.usermenu();
    // Rows left by an earlier user of the same id would be found before the new ones.
    for (const Record& old : rights.seek("user_id", {user_id}))
        write.remove(old);
    for (const Record& code : codes)
        write.append(rights.blank()
                         .set(rights.user_id, user_id)
                         .set(rights.type_no, code[menu.type_no])
                         .set(rights.selected, true));
    User& users = books.user();
    write.append(users.blank()
                     .set(users.user_id, user_id)
                     .set(users.full_name, "Supervisor")
                     .set(users.password, stored_password(password, addends))
                     .set(users.super, true));
    const CompanySettings moved = move_ledger_to_year(write, books, company, year);
    write.commit();
    company = moved;
    // The first login leaves the two tables that it moved closed.
    Close_Table(books, "tran");
    Close_Table(books, "gl");
    return true;
}

} // namespace tavo
