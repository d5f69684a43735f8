// Creating tables, changing their structure and copying between them.
#pragma once

#include "platform/store/transaction.h"

namespace tavo {

/// An empty table, which can be opened after the commit.
void create_table(Transaction& write, std::string_view name, const DbfHeader& header);
void create_table(Transaction& write, const TableDefinition& definition);
/// An empty table of the same name, version and fields as `model`, which may lie in another folder.
void copy_structure(Transaction& write, const Table& model);

/// Adds those of `fields` that the table lacks and widens the text fields that it has narrower; nothing
/// ever gets narrower. Every row keeps its number, deletion mark and values. The table must be in
/// ExclusiveUse, and is extended at most once in a transaction.
void extend_table(Transaction& write, Table& table, const std::vector<Field>& fields);
/// Whether `extend_table` would change anything.
bool needs_extending(const Table& table, const std::vector<Field>& fields);

/// Appends the live rows of `source`, matching fields by name and type. A value that does not fit is an
/// Error.
void append_rows(Transaction& write, Table& target, Table& source);

} // namespace tavo
