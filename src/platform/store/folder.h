// One set of open tables in a folder. Two sets on one folder behave as two copies of the program do.
#pragma once

#include "platform/store/locks.h"

#include <chrono>
#include <map>
#include <memory>

namespace tavo {

class Table;
struct TableDefinition;

/// How long a step waits for a folder's commit lock while somebody else holds it.
constexpr std::chrono::seconds longest_lock_wait{10};

/// The step is refused: another program held the folder's commit lock for longer than `longest_lock_wait`.
/// The pass that meets it has read and written nothing. Any read may meet it, so it cannot be a returned
/// value; being no broken file, it is no Error either, and the screens meet it in one place.
class FolderBusy : public std::runtime_error {
public:
    explicit FolderBusy(const Path& folder)
        : std::runtime_error("Another program keeps the folder busy: " + folder.string()) {}
};

/// Hears of a wait for a folder's commit lock, at its start and then some ten times a second, so that the
/// windows can repaint and say why they do not answer.
class LockWaiting {
public:
    /// False refuses the step at once.
    virtual bool waiting(std::chrono::milliseconds so_far) = 0;
    /// The lock has been taken, or the wait has run out.
    virtual void over() = 0;

protected:
    ~LockWaiting() = default;
};

class Folder {
public:
    explicit Folder(const Path& path);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    const Path& path() const { return path_; }
    bool has_table(std::string_view name) const;

    /// Opens the table shared unless it is open. The reference, and every Record of the table, is good
    /// until the table is closed or its file replaced: ask again instead of keeping it.
    Table& open(const TableDefinition& definition);
    /// Opens a table file of another folder, shared, under the name of its file, in the place of a table
    /// of that name that this folder lacks: each later `open` of that name takes that file for as long as
    /// this folder lacks its own. Its locks and index lie in its own folder, and no Transaction of this
    /// folder writes to it. It takes the place of an open table whose file has gone; a file of this folder,
    /// or the name of a table that works, opens as `open` does.
    Table& open_stand_in(const Path& file, const TableDefinition& definition);
    bool is_open(std::string_view name) const;
    void close(std::string_view name);
    void close_all();

    /// Whom this set tells of its waits for the commit lock; nobody when null.
    void tell_waits_to(LockWaiting* waiting) { waiting_ = waiting; }

    /// Whether, at this moment, no other set has the table open and nobody holds a Lock in it.
    bool is_free(std::string_view name) const;
    const File& lock_file() const { return lock_file_; }

    /// Rises each time the commit lock is taken anew. What was read in an earlier pass may be out of date.
    std::uint64_t pass() const { return pass_; }

private:
    friend class Reading;
    friend class Transaction;
    friend class ExclusiveUse;

    void enter(Sharing sharing);
    void leave() noexcept;
    bool is_stand_in(const Table& table) const;

    class Wait;

    void wait_for_commit_lock(Sharing sharing);
    void release_use(const std::string& name) noexcept;

    Path path_;
    File lock_file_;
    std::map<std::string, std::unique_ptr<Table>> tables_; // by name in capitals
    /// By table name in capitals, the folder that holds the file of a table that this one lacks.
    std::map<std::string, std::unique_ptr<Folder>> stand_ins_;
    std::map<std::string, int> exclusive_uses_;
    int depth_ = 0;
    std::uint64_t pass_ = 0;
    LockWaiting* waiting_ = nullptr;
    /// Whether the files that dead writers had staged have been removed since this set was made.
    bool swept_ = false;
};

/// Holds the folder still, so that a query over several tables never sees half a transaction. Each read
/// of a table makes one of its own; they nest, also inside a Transaction. Never keep one across a prompt.
class Reading {
public:
    explicit Reading(Folder& folder) : folder_(folder) { folder_.enter(Sharing::shared); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() { folder_.leave(); }

private:
    Folder& folder_;
};

/// Keeps everybody else out of some tables, which need not exist, for as long as it lives.
class ExclusiveUse {
public:
    /// Takes all of the tables or none.
    ExclusiveUse(Folder& folder, const std::vector<std::string>& tables);
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;
    ~ExclusiveUse() { release(); }

    explicit operator bool() const { return refused_.empty(); }
    /// The first table that was in use.
    const std::string& refused() const { return refused_; }

private:
    void release() noexcept;

    Folder& folder_;
    std::vector<std::string> held_;
    std::string refused_;
};

/// The lock file, the journal and half-written files: no part of the books, so never copied or packed.
bool is_working_file(std::string_view name);
/// Any file that the store keeps in a folder: tables with their memo and index files, settings files, and
/// the working files. Never a place for anything else.
bool is_store_file(std::string_view name);

} // namespace tavo
