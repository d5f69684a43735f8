/*
 * Cuts stored text into lines and moves a baseline down the pages of one PDF document. `new_doc`
 * has to come first: it lets a hook set the title and the columns, opens the document under that
 * title and draws the first header through `new_pg`.
 */
#include "pdf/documents/pdfbox.h"

namespace tavo {

std::vector<std::string_view> cut_char(std::string_view text, std::size_t cells, CodePage code_page) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // A character that is wider than a whole line stands alone.
        const std::size_t length = std::max(code_page.cut(text, cells).size(), code_page.first_length(text));
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    if (!lines.empty() && lines.back().find_first_not_of(" \t\r\n") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

void pdfbox::new_doc(const Path& file) {
    columns.clear();
    init_tic_hd();
    document_.emplace(file, c_rep_title, c_font_name);
    n_page_no = 0;
    new_pg();
}

void pdfbox::close_doc() {
    document().save();
    document_.reset();
}

void pdfbox::new_pg() {
    if (++n_page_no > 1)
        document().add_page();
    n_top_y = n_top_margin;
    ptr_tic_hd();
}

void pdfbox::chk_pg(int lines) {
    // A line may stand on 290 itself: from 285 one line still fits, while from 290 the next one
    // turns the page. The move is added after the new header, so the text lands below it.
    if (n_top_y + lines * n_line_height > n_page_height)
        new_pg();
    n_top_y += lines * n_line_height;
}

void pdfbox::draw_unicode_text(qreal left, qreal top, const QString& text, const Lettering& lettering) {
    document().draw_text({left, top}, text, lettering);
}

pdfbox::Column pdfbox::add_column(int cells, const QString& head) {
    const qreal start = columns.empty() ? n_left_margin : columns.back().end() + n_col_space;
    return columns.emplace_back(Column{start, cells * n_col_space, head});
}

} // namespace tavo
