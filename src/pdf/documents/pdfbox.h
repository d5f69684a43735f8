// Page layout for the PDF reports: keeps the current line, starts new pages and places columns. It knows no
// report; each one fills in the two hooks. Lengths are millimetres from the top left corner of the page.
#pragma once

#include "pdf/documents/pdf_document.h"
#include "platform/text/code_page.h"

#include <optional>

namespace tavo {

/// Splits stored text into lines of at most `cells` cells, of which a double-byte character takes two.
/// A last line of white space alone is dropped.
std::vector<std::string_view> cut_char(std::string_view text, std::size_t cells, CodePage code_page);

class pdfbox {
public:
    static constexpr qreal n_left_margin = 5;
    static constexpr qreal n_top_margin = 5;
    static constexpr qreal n_page_width = 200;
    /// The lowest baseline.
    static constexpr qreal n_page_height = 290;
    static constexpr qreal n_line_height = 5;
    /// The width of the page is thought of as so many character cells, each `n_col_space` wide.
    static constexpr int n_fonts_each_line = 113;
    static constexpr qreal n_col_space = n_page_width / n_fonts_each_line;
    static constexpr const char* c_font_name = "Arial Unicode MS";

    virtual ~pdfbox() = default;

    /// Starts the document, with the header of its first page.
    void new_doc(const Path& file);
    void close_doc();

    /// Moves down; past the foot of the page, to as far below the header of a new one.
    void chk_pg(int lines = 1);
    void draw_unicode_text(qreal left, qreal top, const QString& text, const Lettering& lettering = {});
    /// Of the current line.
    PdfPlace place() const { return {n_page_no, n_top_y}; }

protected:
    struct Column {
        qreal start;
        qreal width;
        QString head;

        qreal end() const { return start + width; }
    };

    /// Hook: sets `c_rep_title` and adds the columns.
    virtual void init_tic_hd() = 0;
    /// Hook: draws the header of a page from its top margin down, and leaves `n_top_y` on its last line.
    virtual void ptr_tic_hd() = 0;

    /// One cell after the column before it.
    Column add_column(int cells, const QString& head);
    PdfDocument& document() { return document_.value(); }

    QString c_rep_title;
    std::vector<Column> columns;
    int n_page_no = 0;
    /// The baseline of the current line.
    qreal n_top_y = 0;

private:
    void new_pg();

    std::optional<PdfDocument> document_;
};

} // namespace tavo
