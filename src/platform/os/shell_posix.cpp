#include "platform/os/shell.h"

#include "platform/os/paths.h"

#include <QProcess>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tavo {
namespace {

/// A signal handler may do little more than write a byte, which the event loop then reads.
int signal_pipe[2] = {-1, -1};

void note_signal(int) {
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], "!", 1);
}

} // namespace

void open_help_file(const Path& file) {
    // A bare system knows no viewer for the file type, so the one that ./run installs comes first.
    if (!QProcess::startDetached("xchm", {to_qstring(file)}))
        QProcess::startDetached("xdg-open", {to_qstring(file)});
}

void on_shutdown_request(QObject& owner, const std::function<void()>& handler) {
    if (signal_pipe[0] < 0 && ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw Error{ErrorNumber::internal, "Cannot listen for signals"};
    auto* notifier = new QSocketNotifier{signal_pipe[0], QSocketNotifier::Read, &owner};
    QObject::connect(notifier, &QSocketNotifier::activated, [handler] {
        if (char byte = 0; ::read(signal_pipe[0], &byte, 1) == 1)
            handler();
    });
    std::signal(SIGTERM, note_signal);
}

void request_shutdown() {
    note_signal(SIGTERM);
}

MemoryUse memory_use() {
    const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    rusage used{};
    ::getrusage(RUSAGE_SELF, &used);
    return {::sysconf(_SC_PHYS_PAGES) * page, ::sysconf(_SC_AVPHYS_PAGES) * page, used.ru_maxrss * 1024};
}

} // namespace tavo
