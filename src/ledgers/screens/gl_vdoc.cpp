// The control documents of one account.
#include "ledgers/rules/account_documents.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/list_screen.h"

namespace tavo {
namespace {
namespace text {

constexpr Text movement{"Mo\\<vement", "交易(\\<V)"};
constexpr Text report{"Control Document Summary Report", "控制文檔統計報表", "控制文档统计报表"};

} // namespace text

std::vector<GridColumn> columns(const Catalogue& catalogue) {
    return {{.field = "docno", .heading = catalogue.chr_doc_no, .width = 200, .stretches = true},
            debit_column(catalogue),
            credit_column(catalogue),
            balance_column(catalogue),
            {"drcr", catalogue.chr_drcr, 60}};
}

// Lists the documents of one account and opens the lines of the current one. The grid and rows_
// share one result set, so a row number from the grid can be used on rows_ directly.
class frmViewDoc : public ListScreen {
public:
    frmViewDoc(App& app, NamedAccount account)
        : ListScreen(app, "frmViewDoc", "grdViewDoc", columns(app.catalogue)), account_(std::move(account)) {
        setWindowTitle(account_caption(account_, locale()));
        // Activating a row does the same as the movement button, as both use one handler.
        grid.on_activate = cmdViewMov.on_click;
        on_key(Qt::Key_F7, cmdPrint.on_click);
        design_size(760, 560);
        body(Down{grid, ctoolsbar{cmdViewMov, cmdRefresh, cmdPrint, Stretch{}, cmdClose}});
        // Comes last, when the title, keys and layout are in place for the rows.
        open_on(read());
    }

private:
    // Stores the new set in rows_ with its full type and returns the same object as a plain
    // ResultSet for the grid. Handing the grid a set without storing it here would break the match
    // of row numbers.
    std::shared_ptr<const ResultSet> read() {
        return rows_ = std::make_shared<AccountDocuments>(
                   account_documents(app.books(), account_.acc_no, app.company.cosysedate, locale()));
    }

    void refresh() override { replace_rows(read()); }

    void view_doc_mov() {
        // Passes on the document number of the chosen row; the screen that opens makes its own
        // copy of it.
        drill_down(
            [this](std::size_t row) { return gl_vdocm(app, account_, rows_->get(row, rows_->docno)); });
    }

    // The report title is the window title, which names the account, followed by the name of the
    // report.
    void print_preview() { preview({"gl_vdoc", rows_, {{"rep_title", windowTitle() + say(text::report)}}}); }

    NamedAccount account_;
    std::shared_ptr<const AccountDocuments> rows_;
    cbutton cmdViewMov{this, "cmdViewMov", text::movement, "movement", [this] { view_doc_mov(); }};
    cbutton cmdPrint{this, "cmdPrint", print_caption, "print", [this] { print_preview(); }};
    cmdclose cmdClose{this, "cmdClose", exit_caption};
};

} // namespace

bool gl_vdoc(App& app, const NamedAccount& account) {
    return run_modal<frmViewDoc>(app, account);
}

} // namespace tavo
