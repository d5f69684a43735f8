/*
 * Strikes chosen disk calls of an operation and checks what the folder holds afterwards. The C
 * functions at the end replace the library's own and consult `watch`, which run_watched sets for
 * the length of one operation; with no watch they strike nothing. is_struck notes a call and
 * decides on it, and strike then fails it or kills the process. The two expect_ functions first
 * learn the old and the new state from an undisturbed copy. They then raise `nth` from 1, on a
 * fresh copy each time, until a run ends without being struck.
 */
#include "support/faults.h"

#include "platform/store/folder.h"
#include "platform/store/journal.h"
#include "support/second_process.h"

#include <QScopeGuard>

#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/syscall.h>
#include <unistd.h>

namespace tavo {
namespace {

struct Watch {
    Fault fault = Fault::fail_once;
    /// 0 strikes none.
    std::size_t nth = 0;
    // Struck calls are noted too, so the size is the number of the latest call.
    std::vector<std::string> calls;
    /// Strikes the calls of this name instead, whatever their number.
    std::string refused;
    int error = ENOSPC;
};

// Null while nothing is watched. It belongs to one thread, so calls made by other threads are
// neither counted nor struck.
thread_local Watch* watch = nullptr;

// Gives an empty path when the link cannot be read; the call is then noted without a file name.
Path file_of(int descriptor) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

/// Notes a call, and says whether it is to be struck.
bool is_struck(const std::string& call, const Path& file) {
    watch->calls.push_back(call + " " + file.filename().string());
    if (!watch->refused.empty())
        return watch->calls.back() == watch->refused;
    // The call is already in the list, so the first has number 1 and an `nth` of 0 matches none.
    // With `nth` 3, fail_once strikes call 3 alone, fail_for_good calls 3, 4, 5 and so on.
    const std::size_t count = watch->calls.size();
    return count == watch->nth || (watch->fault == Fault::fail_for_good && count > watch->nth);
}

int strike() {
    if (watch->fault == Fault::kill)
        raise(SIGKILL);
    // Set last, because finding the file's name in is_struck may itself change errno.
    errno = watch->error;
    return -1;
}

bool run_watched(Watch& watching, const std::function<void()>& operation) {
    watch = &watching;
    // Also runs when the operation throws, so that `watch` does not outlive the caller's Watch.
    // Runs must not nest: the inner one would end the watching of the outer.
    const auto stop = qScopeGuard([] { watch = nullptr; });
    try {
        operation();
        return true;
    } catch (const std::exception&) {
        // An exception before the strike has another cause and goes on to the test: with `nth` 5,
        // one thrown after 3 calls is not the fault's doing. With `nth` 0 every exception goes on.
        if (watching.nth == 0 || watching.calls.size() < watching.nth)
            throw;
        return false;
    }
}

using Operation = std::function<void(const Path&)>;
using State = std::function<std::string(const Path&)>;

/// Whatever state the recovery would reach, it reaches it however often it is interrupted.
std::string state_after_killed_recoveries(const Path& folder, const State& state) {
    std::set<std::string> states;
    bool struck = true;
    // state_of_files opens the folder and so runs the recovery, which is killed at call `nth`;
    // `state` then opens the same copy again and lets it finish. The last round is not struck, so
    // the set also holds the outcome of an undisturbed recovery.
    for (int nth = 1; struck; ++nth) {
        const ScratchFolder copy;
        copy_folder(folder, copy.path());
        struck = run_with_fault(Fault::kill, nth, [&] { state_of_files(copy.path()); }).struck;
        states.insert(state(copy.path()));
    }
    EXPECT_THAT(states, testing::SizeIs(1)) << "a killed recovery changed the outcome";
    return *states.begin();
}

/// Every file but the lock file, with its size and checksum.
std::string listing_of(const Path& folder) {
    std::string listing;
    for (const Path& file : files_in(folder)) {
        if (same_name(file.filename().string(), lock_file_name))
            continue;
        const std::string bytes = read_file(file);
        listing += file.filename().string() + " " + std::to_string(bytes.size()) + " " +
                   std::to_string(checksum(bytes)) + "\n";
    }
    return listing;
}

/// Opens the folder as the next user would, and counts how that ended.
void count_ending(Endings& endings, const Path& folder, const std::string& before, const std::string& after,
                  const State& state) {
    // Taken before the folder is opened, since opening it may already change files.
    const std::string untouched = listing_of(folder);
    std::string found;
    try {
        found = state(folder);
    } catch (const DamagedJournal&) {
        ++endings.refused;
        EXPECT_EQ(listing_of(folder), untouched) << "the refusal changed the folder";
        EXPECT_THROW(state(folder), DamagedJournal) << "the next open went in";
        return;
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "the books were left half changed: " << failure.what();
        return;
    }
    if (found == before)
        ++endings.before;
    else if (found == after)
        ++endings.after;
    else
        ADD_FAILURE() << "it was neither as before nor as after:\n" << found;
}

} // namespace

Outcome run_with_fault(Fault fault, int nth, const std::function<void()>& operation) {
    Watch watching{fault, static_cast<std::size_t>(nth)};
    if (fault != Fault::kill) {
        const bool completed = run_watched(watching, operation);
        return {watching.calls.size() >= watching.nth, completed};
    }
    // The calls are noted in the other process, so the outcome is read from how that process ended
    // and not from `watching.calls`.
    const Ending ending = SecondProcess{[&] { run_watched(watching, operation); }}.wait();
    EXPECT_NE(ending, Ending::failed);
    return {ending == Ending::killed, ending == Ending::completed};
}

void run_refusing(const std::string& call, int error, const std::function<void()>& operation) {
    // `nth` stays 0, so whatever the operation throws on being refused reaches the caller.
    Watch watching{.refused = call, .error = error};
    run_watched(watching, operation);
}

std::vector<std::string> disk_calls_of(const std::function<void()>& operation) {
    Watch watching;
    run_watched(watching, operation);
    return watching.calls;
}

std::string state_of_files(const Path& path) {
    Folder folder{path};
    const Reading reading{folder};
    std::string state;
    for (const Path& file : files_in(path)) {
        const std::string name = file.filename();
        if (is_working_file(name) || same_name(file.extension().string(), ".TAG"))
            continue;
        const std::string bytes = read_file(file);
        state += name + " " + std::to_string(bytes.size()) + " " + std::to_string(checksum(bytes)) + "\n";
    }
    return state;
}

void copy_folder(const Path& from, const Path& to) {
    // Files of the same name in `to` make this throw, as no option allows overwriting.
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

void expect_all_or_nothing(const Path& folder, const Operation& operation, const State& state) {
    const ScratchFolder undisturbed;
    copy_folder(folder, undisturbed.path());
    const std::string before = state(undisturbed.path());
    operation(undisturbed.path());
    const std::string after = state(undisturbed.path());
    // Were both states equal, the comparisons below could not tell them apart.
    ASSERT_NE(before, after) << "the operation changes nothing";

    for (const auto& [fault, name] : {std::pair{Fault::fail_once, "one failure"},
                                      {Fault::fail_for_good, "lasting failure"},
                                      {Fault::kill, "kill"}}) {
        for (int nth = 1; !testing::Test::HasFailure(); ++nth) {
            SCOPED_TRACE(name + (" at call " + std::to_string(nth)));
            const ScratchFolder copy;
            copy_folder(folder, copy.path());
            const Outcome outcome = run_with_fault(fault, nth, [&] { operation(copy.path()); });
            if (!outcome.struck) {
                ASSERT_GT(nth, 1) << "no call was struck";
                break;
            }
            const std::string found =
                fault == Fault::kill ? state_after_killed_recoveries(copy.path(), state) : state(copy.path());
            // A kill or a lasting failure that stopped the operation may leave either state, which
            // the last assertion sorts out.
            if (outcome.completed || fault == Fault::fail_once) {
                ASSERT_EQ(found, outcome.completed ? after : before);
            }
            // After a kill the recoveries ran on further copies, so this copy is still as the kill
            // left it, and the second try has to cope with that. A state that is neither old nor
            // new gets no second try and fails below.
            if (found == before)
                operation(copy.path());
            ASSERT_EQ(state(copy.path()), after) << "it was neither as before nor as after:\n" << found;
        }
    }
}

void damage_journal(const Path& folder, std::mt19937& random) {
    const Path journal = folder / UndoJournal::file_name;
    std::string bytes = read_file(journal);
    ASSERT_GT(bytes.size(), 1u);
    const auto below = [&](std::size_t limit) { return static_cast<std::size_t>(random() % limit); };
    switch (below(3)) {
    case 0:
        bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        break;
    case 1:
        // Cut to nothing, it would be a journal that was retired.
        bytes.resize(1 + below(bytes.size() - 1));
        break;
    default:
        // Blocks are 8 to 512 bytes long and start at a multiple of their length. In a journal of
        // 1000 bytes a block of 512 starts at 0 or 512, and the second is clipped to the 488 bytes
        // that are left.
        const std::size_t block = std::size_t{8} << below(7);
        const std::size_t start = below((bytes.size() + block - 1) / block) * block;
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), std::min(block, bytes.size() - start),
                    '\0');
    }
    write_file_atomically(journal, bytes);
}

DamageCount expect_whole_or_refused(const Path& folder, const Operation& operation, int damages,
                                    const State& state) {
    const ScratchFolder undisturbed;
    copy_folder(folder, undisturbed.path());
    const std::string before = state(undisturbed.path());
    operation(undisturbed.path());
    const std::string after = state(undisturbed.path());

    DamageCount count;
    for (int nth = 1; !testing::Test::HasFailure(); ++nth) {
        SCOPED_TRACE("kill at call " + std::to_string(nth));
        const ScratchFolder killed;
        copy_folder(folder, killed.path());
        if (!run_with_fault(Fault::kill, nth, [&] { operation(killed.path()); }).struck)
            break;
        ++count.kills;
        // Asked before anything opens the folder, for opening it runs the recovery. For the same
        // reason the damaged copies are taken first, and the killed folder itself is opened last.
        const bool is_live = UndoJournal::is_live(killed.path());
        for (int damage = 0; is_live && damage < damages && !testing::Test::HasFailure(); ++damage) {
            SCOPED_TRACE("damage " + std::to_string(damage));
            const ScratchFolder copy;
            copy_folder(killed.path(), copy.path());
            // Each pair of kill and damage has its own seed, so a failure can be repeated: with 10
            // damages, damage 4 after a kill at call 3 has seed 34.
            std::mt19937 random{static_cast<unsigned>(nth * damages + damage)};
            damage_journal(copy.path(), random);
            ++count.damaged_journals;
            count_ending(count.damaged, copy.path(), before, after, state);
        }
        count_ending(count.killed, killed.path(), before, after, state);
    }
    EXPECT_GT(count.kills, 0) << "no call was struck";
    EXPECT_EQ(count.killed.refused, 0) << "a journal that nothing had damaged was refused";
    return count;
}

} // namespace tavo

using tavo::file_of, tavo::is_struck, tavo::strike, tavo::watch;

extern "C" {

// Goes to the system by number, since calling pwrite here would call this function again.
ssize_t pwrite(int descriptor, const void* bytes, size_t length, off_t offset) {
    if (!watch || !is_struck("pwrite", file_of(descriptor)))
        return syscall(SYS_pwrite64, descriptor, bytes, length, offset);
    // The half is in the file before the strike, so even a killed process leaves it there: of 4096
    // bytes, 2048 are written.
    if (length > 16)
        syscall(SYS_pwrite64, descriptor, bytes, length / 2, offset);
    return strike();
}

/// No test cuts the power, so none needs to wait for the disk.
int fsync(int descriptor) {
    return watch && is_struck("fsync", file_of(descriptor)) ? strike() : 0;
}

int ftruncate(int descriptor, off_t size) noexcept {
    return watch && is_struck("ftruncate", file_of(descriptor))
               ? strike()
               : static_cast<int>(syscall(SYS_ftruncate, descriptor, size));
}

int rename(const char* from, const char* to) noexcept {
    return watch && is_struck("rename", from) ? strike() : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlink(const char* file) noexcept {
    return watch && is_struck("unlink", file) ? strike() : unlinkat(AT_FDCWD, file, 0);
}

// Passes through the unlink above, so it is counted and struck under that name. Linux answers
// EISDIR for a folder, which rmdir then removes uncounted.
int remove(const char* file) noexcept {
    const int result = unlink(file);
    return result != 0 && errno == EISDIR ? rmdir(file) : result;
}

} // extern "C"
