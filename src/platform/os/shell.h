// What the program asks of the desktop that it runs on.
#pragma once

#include "platform/os/error.h"

#include <QObject>

#include <functional>

namespace tavo {

/// Starts the viewer for HTML help, and returns at once.
void open_help_file(const Path& file);

/// Calls `handler` from the event loop whenever the system asks the program to end, for as long as `owner`
/// lives.
void on_shutdown_request(QObject& owner, const std::function<void()>& handler);

/// Makes such a request on the system's behalf.
void request_shutdown();

/// In bytes.
struct MemoryUse {
    std::int64_t total;
    std::int64_t free;
    std::int64_t used_by_program;
};
MemoryUse memory_use();

} // namespace tavo
