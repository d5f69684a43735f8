/*
 * Turns a report's pages into a print job or a PDF file, and settles which printer is the current
 * one. Printing and saving both reduce a request to a list of page numbers from 0 and share one
 * painting loop. A print device with an output file name is diverted to the PDF writer; for any
 * other, the queue must be ready before the painting, and the spooler is asked about the job after
 * it. The choice of a printer is kept as a name and looked up in a fresh list each time.
 */
#include "platform/report/printers.h"

#include "platform/os/paths.h"
#include "platform/report/spooler.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace tavo {
namespace {

// A queue that has gone since it was chosen matches no name and so counts as one that takes no
// jobs.
bool takes_jobs(const QString& name) {
    return std::ranges::any_of(spooler_queues(),
                               [&](const Printer& each) { return each.name == name && each.ready; });
}

// Clips the range to the pages that exist. Of 5 pages, {3, 9} gives 3 and 4, and {7, 9} gives an
// empty list, which `paint_pages` turns into a failure.
std::vector<int> pages_in(const Pages& pages, PageRange range) {
    std::vector<int> numbers;
    for (int page = std::max(range.first, 0); page <= std::min(range.last, pages.count() - 1); ++page)
        numbers.push_back(page);
    return numbers;
}

std::vector<int> pages_chosen(const Pages& pages, const QPrinter& device) {
    std::vector<int> numbers = pages_in(pages, {});
    // The device counts pages from 1, the list from 0: the range 2-3 keeps the numbers 1 and 2. No
    // range means the whole report.
    if (const QPageRanges ranges = device.pageRanges(); !ranges.isEmpty())
        std::erase_if(numbers, [&](int page) { return !ranges.contains(page + 1); });
    if (device.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(numbers);
    return numbers;
}

bool paint_pages(const Pages& pages, const std::vector<int>& numbers, QPagedPaintDevice& device,
                 const Progress& progress) {
    QPainter painter;
    // The empty list is tested first, so that no job is begun for it.
    if (numbers.empty() || !painter.begin(&device))
        return false;
    // Smaller paper shrinks the page; larger paper does not stretch it.
    const QSizeF own_size = pages.page_size() * device.logicalDpiX() / 72;
    // Points become device dots: at 600 dots per inch, 595 points are about 4958 dots.
    const QRectF target{{}, own_size.boundedTo(QSizeF(device.width(), device.height()))};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A painter that has begun stands on the first page already; asking for a new one there
        // would put a blank sheet in front.
        if (i > 0 && !device.newPage())
            return false;
        pages.paint(painter, numbers[i], target);
        progress.step(i + 1, numbers.size());
    }
    return painter.end();
}

// The painter must have ended before the commit, which puts the new file in the old one's place.
// When painting fails, the commit is skipped and the file there stays.
bool write_pdf(const Pages& pages, const std::vector<int>& numbers, const QString& path,
               const QPageLayout& paper, const Progress& progress) {
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer{&file};
    writer.setTitle(pages.title());
    // Without margins, the writer's width and height are those of the whole sheet, as
    // `setFullPage` makes them for a printer.
    writer.setPageLayout({paper.pageSize(), paper.orientation(), {}});
    return paint_pages(pages, numbers, writer, progress) && file.commit();
}

} // namespace

Printer pdf_printer() {
    return {.name = "Save as PDF", .port = "FILE:", .saves_pdf = true};
}

std::vector<Printer> system_printers() {
    std::vector<Printer> printers = spooler_queues();
    printers.push_back(pdf_printer());
    return printers;
}

std::optional<Printer> Printers::find(const QString& name) const {
    for (const Printer& printer : list())
        if (printer.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return printer;
    return std::nullopt;
}

std::optional<Printer> Printers::current() const {
    // One copy of the list serves all three searches, as their iterators must belong to the same
    // vector. A chosen printer that is gone stays in `chosen_`, and is current again once it is
    // back.
    const std::vector<Printer> all = list();
    auto found = std::ranges::find(all, chosen_, &Printer::name);
    if (found == all.end())
        found = std::ranges::find(all, true, &Printer::is_default);
    if (found == all.end())
        found = all.begin();
    return found == all.end() ? std::nullopt : std::optional{*found};
}

bool Printers::make_current(const QString& name) {
    const std::optional<Printer> printer = find(name);
    if (!printer && !name.trimmed().isEmpty())
        return false;
    // The listed spelling is stored, since `current` compares names exactly.
    chosen_ = printer ? printer->name : QString{};
    return true;
}

bool Printers::is_ready() const {
    const std::optional<Printer> printer = current();
    return printer && printer->ready;
}

void prepare_printer(QPrinter& device, const Pages& pages) {
    device.setDocName(pages.title());
    device.setFullPage(true);
    device.setPageSize(pages.page_layout().pageSize());
    device.setPageOrientation(pages.page_layout().orientation());
}

bool print_pages(const Pages& pages, QPrinter& device, const Progress& progress) {
    const std::vector<int> numbers = pages_chosen(pages, device);
    // A QPrinter would neither notice a full disk nor spare the file that is there.
    if (!device.outputFileName().isEmpty())
        return write_pdf(pages, numbers, device.outputFileName(), device.pageLayout(), progress);
    device.setFullPage(true);
    // The order matters: the queue's state is asked before a job begins, and the spooler's answer
    // concerns the job that `paint_pages` has just ended.
    return takes_jobs(device.printerName()) && paint_pages(pages, numbers, device, progress) &&
           spooler_took_last_job();
}

bool print_pages(const Pages& pages, const Printer& printer, PageRange range, const Progress& progress) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.name);
    if (info.isNull())
        return false;
    QPrinter device{info, QPrinter::HighResolution};
    prepare_printer(device, pages);
    // The last page is clipped before 1 is added, or the default range would overflow. Of 5 pages,
    // the default becomes 1 to 5; {7, 9} becomes 8 to 8, where no page lies, and printing fails.
    device.setFromTo(range.first + 1, std::max(range.first, std::min(range.last, pages.count() - 1)) + 1);
    return print_pages(pages, device, progress);
}

bool save_pdf(const Pages& pages, const Path& file, PageRange range, const Progress& progress) {
    return write_pdf(pages, pages_in(pages, range), to_qstring(file), pages.page_layout(), progress);
}

} // namespace tavo
