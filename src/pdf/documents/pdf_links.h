// Links from one PDF file to a place in another. Qt writes only links to web addresses, so these are
// appended to its finished file as an incremental update.
#pragma once

#include "platform/os/error.h"

#include <QRectF>

#include <span>

namespace tavo {

/// Pages count from 1. Lengths are points from the bottom left corner of the page.
struct PdfLink {
    int page;
    QRectF area;
    /// Relative to the folder of the file that holds the link; UTF-8.
    std::string target_file;
    int target_page;
    qreal target_top;
};

/// `links` are in order of their pages. The file is one that QPdfWriter has written.
void append_links(const Path& file, std::span<const PdfLink> links);

} // namespace tavo
