// The tables with which a new company starts: those of a model, empty but for what is taken over.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

/// Hears the name of each table before it is made.
using TableNotice = std::function<void(const std::string&)>;

/// From the template tables, with the accounts of a sample chart unless `chart` is empty.
void make_books_from_template(Books& made, const Path& sys_sample, const Path& sys_chtacc,
                              const std::string& chart, const TableNotice& on_table);

/// From another company's tables, with its chart, its first grouping and its journal codes.
void make_books_like(Books& made, const Path& company_folder, const TableNotice& on_table);

} // namespace tavo
