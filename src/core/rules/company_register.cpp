/*
 * Puts the register in order, copies it into a list for the screen and removes single entries from
 * it. The repair and the removal each write through one transaction, committed at the end. The
 * list carries each entry's row number in register_row, which is what remove_company takes.
 */
#include "core/rules/company_register.h"

#include "gl_lib/upkeep.h"

namespace tavo {

bool repair_register(RootTables& root) {
    check_register(root);
    Comp_Sys& companies = root.comp_sys();
    const Path demo = root.path() / "DEMO/";
    const bool fits = path_fits(demo, companies.dbfdir);

    Transaction write{root};
    for (std::int64_t number = 1; const Record& before : companies.seek("no")) {
        Record entry = before;
        // Rows come in the order of "no", so entries numbered 1, 4 and 7 become 1, 2 and 3.
        if (number > 1)
            entry.set(companies.no, number);
        else if (fits)
            entry.set(companies.dbfdir, demo.string());
        if (entry.bytes() != before.bytes() && !companies.is_row_locked(entry.number()))
            write.update(entry);
        // A locked row is counted too, so the rows after it get the same numbers as if it had been
        // written.
        ++number;
    }
    write.commit();
    return fits;
}

CompanyList company_list(RootTables& root, int order, CodePage code_page) {
    constexpr const char* tags[] = {"cname", "dbfdir", "date", "co_type"};
    Comp_Sys& companies = root.comp_sys();
    // An order out of range falls to the nearest tag: 0 sorts by cname, 9 by co_type.
    const char* tag = tags[std::clamp(order, 1, 4) - 1];

    CompanyList list{code_page};
    for (const Record& entry : companies.seek(companies.header().find(tag) ? tag : "cname"))
        list.add()
            .set(list.cname, entry[companies.cname])
            .set(list.dbfdir, entry[companies.dbfdir])
            .set(list.date, entry[companies.date])
            .set(list.co_type, entry[companies.co_type])
            .set(list.no, entry[companies.no])
            .set(list.register_row, entry.number());
    return list;
}

bool remove_company(RootTables& root, RowNumber register_row) {
    Comp_Sys& companies = root.comp_sys();
    // Declared before the transaction, so it is still held when the removal is committed.
    const std::optional<Lock> lock = companies.lock_row(register_row);
    if (!lock)
        return false;
    Transaction write{root};
    write.remove(companies.read(register_row));
    write.commit();
    return true;
}

} // namespace tavo
