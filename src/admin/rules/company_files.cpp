/*
 * Treats a company folder as a set of files: work folders for preparing books, questions about
 * what a folder holds, and the replacement of its files. Questions about ledger and settings first
 * let a pending transaction settle. Replacements are only entered in the caller's Transaction,
 * which the caller must commit.
 */
#include "admin/rules/company_files.h"

#include "gl_lib/company_settings.h"
#include "gl_lib/utilities.h"
#include "platform/os/failure_words.h"
#include "platform/os/paths.h"

#include <QRegularExpression>

namespace fs = std::filesystem;

namespace tavo {
namespace {

// Only folders untouched for 24 hours go, as a younger one may belong to a program still running.
// A folder that cannot be removed is passed over without an error.
void sweep_work_folders(const Path& parent) {
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours{24};
    std::error_code left_for_next_time;
    for (const auto& entry : fs::directory_iterator{parent, left_for_next_time})
        if (is_work_folder(entry) && entry.last_write_time(left_for_next_time) < yesterday)
            fs::remove_all(entry, left_for_next_time);
}

/// Lets a transaction that is under way in the folder end, or undoes that of a dead program.
void settle(const Path& path) {
    // A folder without a live journal is not opened at all. The Reading is taken for its effect
    // alone and released at once.
    if (UndoJournal::is_live(path)) {
        Folder folder{path};
        const Reading reading{folder};
    }
}

} // namespace

// The sweep follows the creation, and the new folder is too young to be caught by it. Should the
// sweep throw, the destructor still removes the folder, because the delegated constructor has
// finished.
WorkFolder::WorkFolder(const Path& parent) : WorkFolder(parent, DOS83NAME() + ".TMP") {
    sweep_work_folders(parent);
}

WorkFolder::WorkFolder(const Path& parent, const std::string& name) : path_(with_separator(parent / name)) {
    // The destructor deletes everything under the path, so a folder that already existed would
    // lose its files.
    require(!is_folder(path_), "a work folder is a new folder");
    try {
        create_folder(path_);
    } catch (const Error& failure) {
        // The operator knows the folder that it was to lie in, not its passing name.
        throw told_of(failure, with_separator(parent));
    }
}

WorkFolder::~WorkFolder() {
    std::error_code left_for_the_sweep;
    fs::remove_all(path_, left_for_the_sweep);
}

bool is_work_folder(const Path& folder) {
    // "_1A2B3C4.TMP" fits, "_1a2b3c4.TMP" does not. A work folder given a name by the caller is
    // swept only if that name fits too.
    static const QRegularExpression work_name{R"(^_[0-9A-Z]{7}\.TMP$)"};
    return work_name.match(to_qstring(last_name_of(folder))).hasMatch() && is_folder(folder);
}

bool has_extension(const Path& file, std::string_view extension) {
    return same_name(file.extension().string(), extension);
}

std::string last_name_of(const Path& folder) {
    return with_separator(folder).parent_path().filename();
}

std::string shown_file(const std::string& table) {
    return table + ".DBF";
}

std::vector<Path> content_of(const Path& folder) {
    std::vector<Path> files = files_in(folder);
    std::erase_if(files, [](const Path& file) { return is_working_file(file.filename().string()); });
    return files;
}

void copy_plain_file(const Path& from, const Path& to) {
    create_folder(to.parent_path());
    std::error_code failure;
    // copy_file without options refuses a target that exists. The error names the source only when
    // a file or folder was not found, otherwise the target.
    if (!fs::copy_file(from, to, failure))
        throw system_failure(ErrorNumber::write_failed, failure,
                             failure == std::errc::no_such_file_or_directory ? from : to);
}

bool holds_ledger(const Path& folder) {
    settle(folder);
    return find_file(folder, table_file_name(Gl::definition.name)).has_value();
}

std::optional<Settings> stored_company_settings(const Path& folder) {
    settle(folder);
    const std::optional<Path> file = find_file(folder, company_settings_file);
    return file ? decode_settings(read_file(*file)) : std::nullopt;
}

void remove_foreign_indexes(Transaction& write, std::string_view table) {
    for (const char* extension : {".CDX", ".IDX"})
        write.remove_file(upper_ascii(table) + extension);
}

// Names keep the case of their files, and a table found in two folders is listed twice.
std::vector<std::string> tables_in(std::initializer_list<Path> folders) {
    std::vector<std::string> tables;
    for (const Path& folder : folders)
        for (const Path& file : content_of(folder))
            if (has_extension(file, ".DBF"))
                tables.push_back(file.stem());
    return tables;
}

void put_files_in_place(Transaction& write, const Path& prepared) {
    // The old indexes go first, so that an index file among the prepared ones can still be put in
    // place afterwards.
    for (const std::string& table : tables_in({prepared}))
        remove_foreign_indexes(write, table);
    for (const Path& file : content_of(prepared)) {
        const std::string name = file.filename();
        // Of two tables whose names differ only in case, this is the one that was opened and checked.
        if (has_extension(file, ".DBF") || has_extension(file, ".MEM"))
            write.copy_file(upper_ascii(name), system_file(prepared, upper_ascii(name)));
        else
            write.copy_file(name, file);
    }
}

} // namespace tavo
