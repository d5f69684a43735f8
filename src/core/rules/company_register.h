// The company register: its repair at start, its list, and removing an entry.
#pragma once

#include "gl_lib/books.h"
#include "platform/store/result_set.h"

namespace tavo {

/// Points the first entry at the program folder's DEMO and numbers the others 2, 3, ... A row that another
/// copy holds locked is left as it is. False when the path of DEMO is too long to be stored.
bool repair_register(RootTables& root);

struct CompanyList : ResultSet {
    using ResultSet::ResultSet;

    TextColumn cname = text("cname", 40);
    /// UTF-8, whatever the code page.
    TextColumn dbfdir = text("dbfdir", path_width);
    DateColumn date = ResultSet::date("date");
    TextColumn co_type = text("co_type", 10);
    IntegerColumn no = integer("no", 3);
    IntegerColumn register_row = integer("register_row", 9);

    Path folder(std::size_t row) const { return trim(get(row, dbfdir)); }
};

/// `order` is `sys_comptag`: 1 by name, 2 by folder, 3 by creation date, 4 by type.
CompanyList company_list(RootTables& root, int order, CodePage code_page);

/// Only the entry goes, never the folder. False when another copy holds it locked.
bool remove_company(RootTables& root, RowNumber register_row);

} // namespace tavo
