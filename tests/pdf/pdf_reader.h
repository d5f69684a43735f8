// Reads a PDF file with independent programs: its text with pdftotext, its links with qpdf.
#pragma once

#include "support/support.h"

namespace tavo {

/// Pages count from 1; heights are whole millimetres from the top.
struct PdfLine {
    int page;
    int top;
    /// Its words from left to right, with one blank between them.
    QString text;

    // Of the link that covers the line, if there is one.
    QString target_file;
    int target_page;
    int target_top;
};

/// A run of text on one line, as a second reader joins it.
struct PdfText {
    int page;
    /// Millimetres from the left edge of the page to where the text starts, and from its top edge to the
    /// top of the text's box.
    qreal left;
    qreal top;
    /// In points.
    int size;
    QString text;
};

/// The test fails unless `qpdf --check` passes.
std::vector<PdfLine> read_pdf(const Path& file);
std::vector<PdfText> read_pdf_texts(const Path& file);
/// The first that holds `text`; the test fails when there is none.
PdfText text_holding(const QString& text, const std::vector<PdfText>& texts);
/// The lines below a height, each after a line feed; ">" marks one with a link.
std::string text_below(int top, const std::vector<PdfLine>& lines);

} // namespace tavo
