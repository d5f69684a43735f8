/*
 * Forks a child that runs a function and reports through its exit status how that went. The child
 * stops itself with a signal; the parent waits for the stop, then resumes or kills it. Once the
 * child is reaped, `id_` is 0 and later calls signal nothing and keep the ending found.
 */
#include "support/second_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavo {
namespace {

[[noreturn]] void run_and_exit(const std::function<void()>& body) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    closefrom(STDERR_FILENO + 1);
    // The fork copies the test's result so far, and a failure from before it is not the child's.
    const bool had_failed = testing::Test::HasFailure();
    try {
        body();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "The second process threw: " << failure.what();
    }
    // `_exit` flushes no streams, and runs no destructors or exit handlers copied from the parent.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() && !had_failed ? 1 : 0);
}

} // namespace

SecondProcess::SecondProcess(const std::function<void()>& body) {
    // Output still buffered here would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0)
        throw std::runtime_error{"No second process can be started"};
    if (id_ == 0)
        run_and_exit(body);
}

void SecondProcess::pause() {
    raise(SIGSTOP);
}

void SecondProcess::wait_for_pause() {
    EXPECT_FALSE(has_ended(WUNTRACED)) << "The second process ended without a pause";
}

void SecondProcess::resume() const {
    if (id_ > 0)
        ::kill(id_, SIGCONT);
}

Ending SecondProcess::wait() {
    has_ended(0);
    return ending_;
}

void SecondProcess::kill() {
    if (id_ > 0)
        ::kill(id_, SIGKILL);
    wait();
}

bool SecondProcess::has_ended(int wait_options) {
    if (id_ == 0)
        return true;
    int status = 0;
    while (waitpid(id_, &status, wait_options) < 0 && errno == EINTR) {
    }
    if (WIFSTOPPED(status))
        return false;
    id_ = 0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        ending_ = Ending::completed;
    else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        ending_ = Ending::killed;
    return true;
}

} // namespace tavo
