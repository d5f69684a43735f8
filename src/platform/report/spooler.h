// What Qt does not tell of the system's printing: a queue's port, and whether it takes or took a job.
#pragma once

#include "platform/report/printers.h"

namespace tavo {

std::vector<Printer> spooler_queues();
/// To be asked straight after the job has ended.
bool spooler_took_last_job();

} // namespace tavo
