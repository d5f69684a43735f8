// Pictures of screens and printed pages for people to look at, and a page's text for a test to read.
#pragma once

#include "platform/report/pages.h"

#include <QStringList>
#include <QWidget>

namespace tavo {

/// build/gallery/NAME-LANGUAGE.png; the folder exists afterwards.
Path gallery_path(const std::string& name, Language language);
/// The first page, as layout-NAME-LANGUAGE.png.
void add_to_gallery(const Pages& pages, const std::string& layout, Language language);

/// The layouts of data/layouts/, "Sample Trading Ltd." and 31 December 2024, 17:30.
PageContext sample_page_context(Language language = Language::english);

struct PrintedText {
    QString text;
    /// In points; the bottom is the baseline and the height the type's size.
    QRectF box;
};

/// From top to bottom and left to right.
std::vector<PrintedText> printed_texts(const Pages& pages, int page = 0);
/// What the widget paints, in the order painted.
std::vector<PrintedText> painted_texts(QWidget& widget);
/// Each line as "1010|Cash|500.00"; empty cells and rules leave no trace.
QStringList page_lines(const Pages& pages, int page = 0);
/// The same, with a line feed after each line.
std::string page_text(const Pages& pages, int page = 0);

} // namespace tavo
