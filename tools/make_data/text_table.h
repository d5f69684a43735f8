// Reads the text files of data/. data/README.md describes their form.
#pragma once

#include "platform/store/transaction.h"

#include <QStringList>

namespace tavo {

/// Calls `visit` with the trimmed cells of each line that is neither blank nor a comment. What it throws
/// is reported with the file and the line.
void for_each_line(const Path& file, const std::function<void(const QStringList& cells)>& visit);

/// A blank cell is zero.
std::int64_t units_in(const QString& cell, int decimals = 0);

/// Appends the rows of a file whose first line names the fields.
void load_table(Transaction& write, Table& table, const Path& file);

} // namespace tavo
