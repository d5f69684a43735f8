/*
 * Shares one folder among several sets of open tables by means of byte-range locks on a single
 * lock file. Reading and Transaction call `enter`, which takes the commit lock at the outermost
 * level and merely counts the nested ones, and `leave`, which frees it at the last. A journal left
 * live by a dead writer is rolled back before `enter` returns. Apart from that, an open table
 * holds a share of its use bytes, while ExclusiveUse locks a table's whole range; `release_use`
 * weighs both to decide what to unlock. The maps are keyed by names in capitals.
 */
#include "platform/store/folder.h"

#include "platform/os/paths.h"
#include "platform/store/journal.h"
#include "platform/store/table.h"

#include <QScopeGuard>

#include <thread>

namespace tavo {
namespace {

using namespace std::chrono_literals;

/// How often a waiting folder tells of its wait.
constexpr auto telling_interval = 100ms;

} // namespace

/// One wait for the commit lock under one bound, though it may take several bytes in turn.
class Folder::Wait {
public:
    // Whoever hears of the wait may let the windows repaint; should that read this folder, it waits unheard.
    explicit Wait(Folder& folder) : folder_(folder), waiting_(std::exchange(folder.waiting_, nullptr)) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    ~Wait() {
        folder_.waiting_ = waiting_;
        // A lock got at the first try is never mentioned to the listener. One that had to be
        // waited for ends in `over`, also when the wait ends by an exception.
        if (waiting_ && has_waited_)
            waiting_->over();
    }

    // Polls instead of blocking. The bound runs from the making of the Wait, not from this call: 7
    // s spent on a first range leave 3 s for the second. The first failed try tells the listener
    // at once, since `next_telling_` begins at `start_`.
    void take(ByteRange range, Sharing sharing) {
        while (!folder_.lock_file_.try_lock(range, sharing)) {
            has_waited_ = true;
            const auto now = std::chrono::steady_clock::now();
            if (now - start_ > longest_lock_wait)
                throw FolderBusy{folder_.path_};
            if (waiting_ && now >= next_telling_) {
                if (!waiting_->waiting(std::chrono::duration_cast<std::chrono::milliseconds>(now - start_)))
                    throw FolderBusy{folder_.path_};
                next_telling_ = now + telling_interval;
            }
            std::this_thread::sleep_for(500us);
        }
    }

private:
    Folder& folder_;
    LockWaiting* const waiting_;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point next_telling_ = start_;
    bool has_waited_ = false;
};

// Members are built in the order of their declaration, and `lock_file_` needs a finished `path_`,
// so `path_` must stay declared before it.
Folder::Folder(const Path& path)
    : path_(with_separator(path)), lock_file_(path_ / lock_file_name, File::update_or_create) {
    // A writer that died may have set files aside, which `has_table` must not take for missing.
    if (UndoJournal::is_live(path_))
        const Reading recovering{*this};
}

// Defined here because the header only declares Table, and destroying `tables_` needs the complete
// type.
Folder::~Folder() = default;

bool Folder::has_table(std::string_view name) const {
    return find_file(path_, table_file_name(name)).has_value();
}

Table& Folder::open(const TableDefinition& definition) {
    const std::string name = upper_ascii(definition.name);
    if (const auto found = tables_.find(name); found != tables_.end())
        return *found->second;
    if (const auto stand_in = stand_ins_.find(name); stand_in != stand_ins_.end()) {
        // Once the table's own file is back, it takes over when the stand-in is next opened.
        if (stand_in->second->is_open(name) || !has_table(name))
            return stand_in->second->open(definition);
        stand_ins_.erase(stand_in);
    }

    // An exclusive use held by this set already covers the table, so no share is asked for.
    // Otherwise there is one try and no waiting.
    if (!exclusive_uses_.contains(name) && !lock_file_.try_lock(lock_bytes::use(name), Sharing::shared))
        throw Error{ErrorNumber::in_use, "File is in use by another user", path_ / table_file_name(name)};
    // When the table cannot be made, `tables_` has no entry for it, so `release_use` gives back
    // the share just taken.
    try {
        const Reading reading{*this};
        return *tables_.emplace(name, definition.make(*this, definition)).first->second;
    } catch (...) {
        release_use(name);
        throw;
    }
}

Table& Folder::open_stand_in(const Path& file, const TableDefinition& definition) {
    const std::string name = upper_ascii(definition.name);
    // A table whose file has gone from under it gives way; one that works stays.
    if (const auto found = tables_.find(name);
        found != tables_.end() && !found->second->file_.is_at_its_path())
        close(name);
    if (is_open(name) || same_folder(file.parent_path(), path_))
        return open(definition);
    auto other = std::make_unique<Folder>(file.parent_path());
    Table& table = other->open(definition);
    stand_ins_.insert_or_assign(name, std::move(other));
    return table;
}

bool Folder::is_open(std::string_view name) const {
    const std::string capitals = upper_ascii(name);
    const auto stand_in = stand_ins_.find(capitals);
    return tables_.contains(capitals) ||
           (stand_in != stand_ins_.end() && stand_in->second->is_open(capitals));
}

void Folder::close(std::string_view table) {
    const std::string name = upper_ascii(table);
    // The other Folder stays in `stand_ins_` with its table closed, so a later `open` of the name
    // goes to it again while this folder lacks the file.
    if (const auto stand_in = stand_ins_.find(name); stand_in != stand_ins_.end())
        stand_in->second->close(name);
    const auto found = tables_.find(name);
    if (found == tables_.end())
        return;
    require(!found->second->has_changes(), "a table stays open while a transaction writes to it");
    // The entry must go first: `release_use` takes a name still in `tables_` for an open table and
    // would keep its share.
    tables_.erase(found);
    release_use(name);
}

void Folder::close_all() {
    for (const auto& [name, other] : stand_ins_)
        other->close(name);
    // The argument points into the entry that `close` erases, which works because `close` makes
    // its own copy of the name first.
    while (!tables_.empty())
        close(tables_.begin()->first);
}

bool Folder::is_stand_in(const Table& table) const {
    const auto stand_in = stand_ins_.find(upper_ascii(table.name()));
    return stand_in != stand_ins_.end() && &table.folder() == stand_in->second.get();
}

bool Folder::is_free(std::string_view name) const {
    return !lock_file_.is_locked_elsewhere(lock_bytes::whole(name));
}

/// Gives up as much of a table as is no longer needed.
void Folder::release_use(const std::string& name) noexcept {
    if (exclusive_uses_.contains(name))
        return;
    if (!tables_.contains(name))
        return lock_file_.unlock(lock_bytes::whole(name));
    // The table is still open after an exclusive use of it has ended: the rows are freed, and the
    // use bytes go back to a share.
    lock_file_.unlock(lock_bytes::all_rows(name));
    try {
        (void)lock_file_.try_lock(lock_bytes::use(name), Sharing::shared);
    } catch (const Error&) {
        // The share is gone; the next read says so.
    }
}

void Folder::enter(Sharing sharing) {
    // Going from a share to an exclusive lock is refused, since two sets doing so would each wait
    // for the other's share.
    if (depth_ > 0) {
        require(sharing == Sharing::shared, "a transaction starts outside every Reading and Transaction");
        ++depth_;
        return;
    }
    wait_for_commit_lock(sharing);
    try {
        // Looked at with the commit lock in hand: a living writer would hold that lock itself, so
        // a live journal here has lost its writer.
        if (UndoJournal::is_live(path_)) {
            // Its writer died. Only one may roll it back, and nobody may read until then.
            lock_file_.unlock(lock_bytes::commit);
            wait_for_commit_lock(Sharing::exclusive);
            UndoJournal::recover(path_);
            // Changes the exclusive lock to the kind that was asked for, under a new time bound
            // and without the turnstile.
            Wait{*this}.take(lock_bytes::commit, sharing);
        }
    } catch (...) {
        lock_file_.unlock(lock_bytes::commit);
        throw;
    }
    depth_ = 1;
    // The first pass is 1, which leaves 0 free for an index tag that has not been checked yet.
    ++pass_;
}

void Folder::leave() noexcept {
    if (--depth_ == 0)
        lock_file_.unlock(lock_bytes::commit);
}

void Folder::wait_for_commit_lock(Sharing sharing) {
    Wait wait{*this};
    // Whoever waits for the commit lock keeps the turnstile meanwhile. Newcomers queue behind a
    // waiting writer instead of adding shares, so the readers ahead of it run out and its turn
    // comes.
    wait.take(lock_bytes::turnstile, Sharing::exclusive);
    const auto pass_turnstile = qScopeGuard([&] { lock_file_.unlock(lock_bytes::turnstile); });
    wait.take(lock_bytes::commit, sharing);
}

ExclusiveUse::ExclusiveUse(Folder& folder, const std::vector<std::string>& tables) : folder_(folder) {
    // Looking first spares the other users a moment in which some of their tables are taken.
    const auto busy =
        std::find_if(tables.begin(), tables.end(), [&](auto& table) { return !folder.is_free(table); });
    if (busy != tables.end()) {
        refused_ = *busy;
        return;
    }
    // Covers a refusal half way and an exception alike; a constructor that throws gets no
    // destructor call.
    auto give_back = qScopeGuard([&] { release(); });
    for (const std::string& table : tables) {
        if (!folder.lock_file_.try_lock(lock_bytes::whole(table), Sharing::exclusive)) {
            refused_ = table;
            return;
        }
        // Counted, because two uses of this set may overlap: ending one brings 2 down to 1, and
        // `release_use` then leaves the lock alone.
        ++folder.exclusive_uses_[held_.emplace_back(upper_ascii(table))];
    }
    give_back.dismiss();
}

void ExclusiveUse::release() noexcept {
    for (const std::string& name : std::exchange(held_, {})) {
        if (--folder_.exclusive_uses_[name] == 0)
            folder_.exclusive_uses_.erase(name);
        folder_.release_use(name);
    }
}

bool is_working_file(std::string_view name) {
    return same_name(name, lock_file_name) || same_name(name, UndoJournal::file_name) ||
           is_scratch_name(name);
}

bool is_store_file(std::string_view name) {
    // Without a dot `rfind` gives `npos`, which `min` turns into the length, so the extension is
    // empty and matches none of the kinds.
    const std::string_view extension = name.substr(std::min(name.rfind('.'), name.size()));
    return is_working_file(name) ||
           std::ranges::any_of(
               std::initializer_list<std::string_view>{".DBF", ".FPT", ".TAG", ".CDX", ".IDX", ".MEM"},
               [&](std::string_view kind) { return same_name(extension, kind); });
}

} // namespace tavo
