// A company folder as a set of files. New books are made ready in a work folder and then put in place whole.
#pragma once

#include "platform/store/settings_file.h"

namespace tavo {

/// A new folder that is removed, with all that is in it, at the end of its scope.
class WorkFolder {
public:
    /// Also clears away the work folders that a killed program left in `parent` more than a day ago.
    explicit WorkFolder(const Path& parent);
    WorkFolder(const Path& parent, const std::string& name);
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    ~WorkFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

bool is_work_folder(const Path& folder);
/// In any case. `extension` begins with the dot.
bool has_extension(const Path& file, std::string_view extension);
/// "ACME" for "/data/ACME/".
std::string last_name_of(const Path& folder);
/// "Gl.DBF", as messages name a table.
std::string shown_file(const std::string& table);

/// The files of a folder but for the store's working files.
std::vector<Path> content_of(const Path& folder);
/// Creates the folder of `to` when it is missing.
void copy_plain_file(const Path& from, const Path& to);

// These two leave no trace in a folder that is no company's, and never see half a transaction.
bool holds_ledger(const Path& folder);
/// Nothing when CO_SYS.MEM is missing or damaged.
std::optional<Settings> stored_company_settings(const Path& folder);

/// Other programs' index files would go on pointing into a table file that is no longer there.
void remove_foreign_indexes(Transaction& write, std::string_view table);

/// The names of the tables in these folders: those to hold in ExclusiveUse while their files are replaced.
std::vector<std::string> tables_in(std::initializer_list<Path> folders);
/// Puts every file of `prepared` in the place of its namesake. No old index stays beside a new table.
void put_files_in_place(Transaction& write, const Path& prepared);

} // namespace tavo
