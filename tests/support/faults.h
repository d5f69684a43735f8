// Makes the disk fail, or the process die, in the middle of an operation. The test program stands in for
// the C library's pwrite, fsync, ftruncate, rename, unlink and remove, so the product needs no hook.
//
//     expect_all_or_nothing(books.path(), [](const Path& copy) {
//         Books books{copy};
//         save_voucher(books, ...);
//     });
#pragma once

#include "platform/os/file.h"
#include "support/support.h"

#include <random>

namespace tavo {

/// A long write that is struck puts its first half into the file.
enum class Fault {
    fail_once,
    /// That call and all that follow, as when a share has gone.
    fail_for_good,
    /// The operation runs in a SecondProcess.
    kill,
};

struct Outcome {
    /// False when the operation made fewer calls than that.
    bool struck;
    /// It neither threw nor died.
    bool completed;
};

/// Strikes the operation's `nth` call, counted from 1.
Outcome run_with_fault(Fault fault, int nth, const std::function<void()>& operation);
/// The system refuses each call of the operation that `disk_calls_of` names `call`, with that error number.
void run_refusing(const std::string& call, int error, const std::function<void()>& operation);
/// Those calls in their order, each as "pwrite GL.DBF"; a rename is named by the file that it moves.
std::vector<std::string> disk_calls_of(const std::function<void()>& operation);

/// Opens the folder as the next user would, and gives the name, size and checksum of each of its files but
/// the index and working files.
std::string state_of_files(const Path& folder);
/// A copy of the folder with its sub-folders.
void copy_folder(const Path& from, const Path& to);

/// Runs `operation` on a fresh copy of `folder` for every kind of fault at every call, and after a kill also
/// kills the recovery at every call. Each time `state` must be wholly what it was or wholly what the
/// undisturbed operation makes it: the latter if it completed, the former if it threw after a single
/// failure. From the old state a second try must succeed. The operation opens its own tables, and throws
/// when it fails.
void expect_all_or_nothing(const Path& folder, const std::function<void(const Path& copy)>& operation,
                           const std::function<std::string(const Path& copy)>& state = state_of_files);

/// Damages the folder's journal as a disk may: a bit flipped, the tail cut short, or a block zeroed.
void damage_journal(const Path& folder, std::mt19937& random);

/// How the next open ended, by kind of outcome.
struct Endings {
    int before = 0;
    int after = 0;
    int refused = 0;
};

struct DamageCount {
    int kills = 0;
    Endings killed;
    int damaged_journals = 0;
    Endings damaged;
};

/// Kills `operation` at every call, and damages each journal that it leaves live in `damages` seeded ways.
/// The next open must find the books wholly as they were or wholly as the undisturbed operation makes them,
/// or refuse the folder for its journal and leave journal and tables as they are.
DamageCount
expect_whole_or_refused(const Path& folder, const std::function<void(const Path& copy)>& operation,
                        int damages,
                        const std::function<std::string(const Path& copy)>& state = state_of_files);

} // namespace tavo
