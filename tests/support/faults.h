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
/// Those calls in their order, each as "pwrite GL.DBF".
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

} // namespace tavo
