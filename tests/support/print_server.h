// A print server of the test's own, which this process and its children then use while it lives.
#pragma once

#include "support/support.h"

#include <QProcess>

namespace tavo {

/// Keeps the files of every job. One to a test program: the printing library keeps to the first server that
/// it was told of.
class PrintServer {
public:
    PrintServer();
    ~PrintServer();

    /// Takes jobs, and writes them nowhere.
    void add_printer(const QString& name);

    /// What the printer was sent of a job, and the job's attributes; jobs count from 1.
    Path document(int job) const;
    std::string attributes(int job) const;

private:
    /// Waits for it.
    Path spooled(const std::string& name) const;

    ScratchFolder folder_;
    QProcess server_;
};

/// Waits up to 30 seconds.
bool comes_true(const std::function<bool()>& condition);

} // namespace tavo
