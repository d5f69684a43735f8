// The installed printers, the current one, and the printing of pages on paper or into a PDF file.
#pragma once

#include "platform/os/progress.h"
#include "platform/report/pages.h"

#include <limits>

class QPrinter;

namespace tavo {

struct Printer {
    QString name;
    QString port;
    bool ready = true;
    bool is_default = false;
    /// It is no device: the caller asks for a file name and calls `save_pdf`.
    bool saves_pdf = false;
};

/// Passed in, so that a test can have any printers, or none.
using PrinterList = std::function<std::vector<Printer>()>;

Printer pdf_printer();
/// Those of the operating system, and last of all `pdf_printer`.
std::vector<Printer> system_printers();

/// The list is asked anew each time, as printers come and go.
class Printers {
public:
    explicit Printers(PrinterList list = system_printers) : list_(std::move(list)) {}

    std::vector<Printer> list() const { return list_(); }
    /// By name, in any case.
    std::optional<Printer> find(const QString& name) const;
    /// The one last made current, else the system's default, else the first.
    std::optional<Printer> current() const;
    /// False, and no change, when there is no such printer. An empty name goes back to the default.
    bool make_current(const QString& name);
    bool is_ready() const;

private:
    PrinterList list_;
    QString chosen_;
};

/// Counts from 0; both ends belong to it.
struct PageRange {
    int first = 0;
    int last = std::numeric_limits<int>::max();
};

/// Gives a device the report's paper and title, before a print dialog shows them.
void prepare_printer(QPrinter& device, const Pages& pages);

// Each is false when the pages could not be handed over or written.

/// On the paper, and of the pages and copies, that the device is set to.
[[nodiscard]] bool print_pages(const Pages& pages, QPrinter& device, const Progress& progress = {});
/// Without a dialog, on the report's paper.
[[nodiscard]] bool print_pages(const Pages& pages, const Printer& printer, PageRange range = {},
                               const Progress& progress = {});
/// A failure leaves an existing file as it was.
[[nodiscard]] bool save_pdf(const Pages& pages, const Path& file, PageRange range = {},
                            const Progress& progress = {});

} // namespace tavo
