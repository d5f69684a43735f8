// The lines of one control document on one account.
#include "ledgers/rules/account_documents.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/line_list_screen.h"

namespace tavo {
namespace {
namespace text {

constexpr Text report{"Control Document Detail Report", "控制文檔明細報表", "控制文档明细报表"};

} // namespace text

std::vector<GridColumn> columns(const Catalogue& catalogue) {
    return {date_column(catalogue),   journal_column(catalogue),
            number_column(catalogue), particular_column(catalogue.chr_tr_desc),
            debit_column(catalogue),  credit_column(catalogue),
            balance_column(catalogue)};
}

// Shows the lines of one document on one account. Both keys of the query, account_ and docno_, are
// kept so that refresh() can repeat it; rows_ supplies the grid, the window title and the report.
class frmViewDocMov : public LineListScreen {
public:
    frmViewDocMov(App& app, NamedAccount account, std::string_view docno)
        : LineListScreen(app, "frmViewDocMov", "grdViewDocMov", columns(app.catalogue)),
          account_(std::move(account)), docno_(docno) {
        on_key(Qt::Key_F7, cmdPrint.on_click);
        body(Down{grid, ctoolsbar{cmdEditVoucher, cmdRefresh, cmdPrint, Stretch{}, cmdClose}});
        // Fills rows_ and sets the title, so it must precede open_on(), which would otherwise
        // receive an empty pointer.
        read();
        open_on(rows_);
    }

private:
    /// Ten pixels in from the corner of the desktop, with its title bar clear of the menu.
    void shown() override {
        // Qt's setGeometry() places the area inside the window frame, so the height of the title
        // bar is added. With a bar of 30 pixels the contents begin 40 below the top of the work
        // area, and the bar itself 10 below it.
        const int title_height = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        setGeometry({app.desktop.work_area().topLeft() + QPoint{10, 10 + title_height}, size()});
    }

    void read() {
        rows_ =
            std::make_shared<DocumentLines>(document_lines(app.books(), account_.acc_no, docno_, locale()));
        // The title is derived from the rows and therefore set again at each reading.
        setWindowTitle(rows_->caption(account_.acc_name, locale()));
    }

    void refresh() override {
        read();
        // The grid gets the new rows first. If none are left, the message names the document and
        // the screen is released, as there is nothing more to show.
        replace_rows(rows_);
        if (rows_->empty()) {
            poperror(app, no_document_message(docno_, locale()));
            release();
        }
    }

    ListedLine line(std::size_t row) const override { return rows_->line(row); }

    void print_preview() {
        // The account and document are kept in their stored encoding and decoded only here, for
        // the report.
        preview({"gl_vdocm",
                 rows_,
                 {{"rep_title", say(text::report)},
                  {"m_accno", locale().decode(account_.acc_no)},
                  {"m_accname", locale().decode(account_.acc_name)},
                  {"m_docno", locale().decode(docno_)}}});
    }

    NamedAccount account_;
    // A copy, since the constructor receives only a view of text owned by the calling screen's
    // rows, which may be replaced.
    std::string docno_;
    std::shared_ptr<const DocumentLines> rows_;
    cbutton cmdPrint{this, "cmdPrint", print_caption, "print", [this] { print_preview(); }};
};

} // namespace

bool gl_vdocm(App& app, const NamedAccount& account, std::string_view docno) {
    return run_modal<frmViewDocMov>(app, account, docno);
}

} // namespace tavo
