#include "support/faults.h"

#include "platform/store/folder.h"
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
    std::vector<std::string> calls;
};

thread_local Watch* watch = nullptr;

Path file_of(int descriptor) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
}

/// Notes a call, and says whether it is to be struck.
bool is_struck(const std::string& call, const Path& file) {
    watch->calls.push_back(call + " " + file.filename().string());
    const std::size_t count = watch->calls.size();
    return count == watch->nth || (watch->fault == Fault::fail_for_good && count > watch->nth);
}

int strike() {
    if (watch->fault == Fault::kill)
        raise(SIGKILL);
    errno = ENOSPC;
    return -1;
}

bool run_watched(Watch& watching, const std::function<void()>& operation) {
    watch = &watching;
    const auto stop = qScopeGuard([] { watch = nullptr; });
    try {
        operation();
        return true;
    } catch (const std::exception&) {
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
    for (int nth = 1; struck; ++nth) {
        const ScratchFolder copy;
        copy_folder(folder, copy.path());
        struck = run_with_fault(Fault::kill, nth, [&] { state_of_files(copy.path()); }).struck;
        states.insert(state(copy.path()));
    }
    EXPECT_THAT(states, testing::SizeIs(1)) << "a killed recovery changed the outcome";
    return *states.begin();
}

} // namespace

Outcome run_with_fault(Fault fault, int nth, const std::function<void()>& operation) {
    Watch watching{fault, static_cast<std::size_t>(nth)};
    if (fault != Fault::kill) {
        const bool completed = run_watched(watching, operation);
        return {watching.calls.size() >= watching.nth, completed};
    }
    const Ending ending = SecondProcess{[&] { run_watched(watching, operation); }}.wait();
    EXPECT_NE(ending, Ending::failed);
    return {ending == Ending::killed, ending == Ending::completed};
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
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

void expect_all_or_nothing(const Path& folder, const Operation& operation, const State& state) {
    const ScratchFolder undisturbed;
    copy_folder(folder, undisturbed.path());
    const std::string before = state(undisturbed.path());
    operation(undisturbed.path());
    const std::string after = state(undisturbed.path());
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
            if (outcome.completed || fault == Fault::fail_once) {
                ASSERT_EQ(found, outcome.completed ? after : before);
            }
            if (found == before)
                operation(copy.path());
            ASSERT_EQ(state(copy.path()), after) << "it was neither as before nor as after:\n" << found;
        }
    }
}

} // namespace tavo

using tavo::file_of, tavo::is_struck, tavo::strike, tavo::watch;

extern "C" {

ssize_t pwrite(int descriptor, const void* bytes, size_t length, off_t offset) {
    if (!watch || !is_struck("pwrite", file_of(descriptor)))
        return syscall(SYS_pwrite64, descriptor, bytes, length, offset);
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
    return watch && is_struck("rename", to) ? strike() : renameat(AT_FDCWD, from, AT_FDCWD, to);
}

int unlink(const char* file) noexcept {
    return watch && is_struck("unlink", file) ? strike() : unlinkat(AT_FDCWD, file, 0);
}

int remove(const char* file) noexcept {
    const int result = unlink(file);
    return result != 0 && errno == EISDIR ? rmdir(file) : result;
}

} // extern "C"
