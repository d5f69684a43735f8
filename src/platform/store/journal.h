// The undo journal: what it takes to put a folder back as it was before a transaction.
#pragma once

#include "platform/os/file.h"
#include "platform/store/field.h"

namespace tavo {

struct UndoJournal {
    static constexpr std::string_view file_name = "TAVO.JNL";

    struct OldBytes {
        std::uint64_t offset;
        std::string bytes;
    };

    struct TableChange {
        std::string file;
        std::uint64_t first_row_offset;
        std::uint64_t row_size;
        RowNumber old_row_count;
        std::vector<OldBytes> overwritten;
        /// Kept so that a rollback can tell these rows from those that another program has added since.
        std::string appended;
    };

    /// `old_file` is renamed to `aside`, then `new_file` is put in. Either step may be absent.
    struct FileChange {
        std::string old_file;
        std::string aside;
        std::string new_file;
    };

    std::vector<TableChange> tables;
    std::vector<FileChange> files;

    // All that follows needs the folder's commit lock; all but `is_live` need it exclusively.

    /// From here until `retire`, a crash leads back to the old state. A crash inside changes nothing.
    void write(const Path& folder) const;
    /// Safe to repeat after any interruption.
    void roll_back(const Path& folder) const;
    static void retire(const Path& folder);

    static bool is_live(const Path& folder);
    /// Rolls back and retires the journal that a dead writer has left, if any. Throws DamagedJournal, and
    /// leaves the folder as it is, when that journal counts but cannot be read.
    static void recover(const Path& folder);
    /// Removes the staged and set-aside files of transactions that are over.
    static void sweep(const Path& folder) noexcept;
    /// Whether a file is one of those. A live journal may need it, so nobody else removes it.
    static bool owns(std::string_view file_name);
};

/// A journal that counts but cannot be read. The tables may hold part of its change, and nothing tells which
/// part, so the folder stays shut to everybody, journal and all, until somebody repairs the books.
class DamagedJournal : public Error {
public:
    explicit DamagedJournal(const Path& journal, std::source_location where = std::source_location::current())
        : Error{ErrorNumber::damaged_file,
                "The journal is damaged and cannot undo a change that was cut short", journal, where} {}
};

/// A name for a staged or set-aside file, which only `UndoJournal::sweep` removes.
std::string transaction_file_name();

} // namespace tavo
