// Creating tables, and bringing those of older installations up to date.
#pragma once

#include "gl_lib/books.h"

namespace tavo {

/// The twelve company tables, empty.
void create_company_tables(Books& books, Widths widths = {});

/// Rebuilds the index file of a company or root table; any other name is ignored.
void IndexDBF(Folder& folder, std::string_view table);

/// Adds the Chinese names to the three group tables. While another user has one open, it waits for a later
/// call.
void check_group_dbf(Books& books);
/// Creates the two template tables where they are missing, with the widths of Gl.
void check_vhsample_dbf(Books& books);
/// Widens an older company register, unless another copy has it open.
void check_register(RootTables& root);
/// Creates the backup log in the backup folder, or widens an older one that nobody else has open.
Backup& check_backup_file(Folder& backup_folder);

/// Erases the work tables, and files left half-written, from before today.
void del_temporary_file(const Path& folder, Date today);

/// Paths are never cut: one that does not fit its field is refused with `path_too_long` and the path.
inline bool path_fits(const Path& path, TextField field) {
    return path.string().size() <= field.width;
}
constexpr Text path_too_long{"This path is too long, please choose a shorter one :\n",
                             "路徑太長，請選擇較短的路徑：\n", "路径太长，请选择较短的路径：\n"};

} // namespace tavo
