/*
 * Asks CUPS for its queues and for the outcome of its last request, and copies what it needs into
 * `Printer` values before the list from CUPS is freed.
 */
#include "platform/report/spooler.h"

#include <cups/cups.h>

#include <span>

namespace tavo {

std::vector<Printer> spooler_queues() {
    cups_dest_t* first = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &first);
    std::vector<Printer> queues;
    for (const cups_dest_t& queue : std::span{first, static_cast<std::size_t>(count)}) {
        const auto option = [&](const char* name) {
            return QString{cupsGetOption(name, queue.num_options, queue.options)};
        };
        // A missing option reads as an empty text, and its number as 0: a queue is unready only
        // when CUPS says so outright.
        const bool stopped = option("printer-state").toInt() == IPP_PSTATE_STOPPED;
        queues.push_back({.name = queue.instance ? QString{queue.name} + '/' + queue.instance : queue.name,
                          .port = option("device-uri"),
                          .ready = !stopped && option("printer-is-accepting-jobs") != "false",
                          .is_default = queue.is_default != 0});
    }
    cupsFreeDests(count, first);
    return queues;
}

bool spooler_took_last_job() {
    return cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST;
}

} // namespace tavo
