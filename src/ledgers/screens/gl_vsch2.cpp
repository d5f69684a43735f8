// The voucher lines that a transaction search has found.
#include "dorvanix/dialogs/frm_progress.h"
#include "gl_lib/captioned.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/line_list_screen.h"

namespace tavo {
namespace {
namespace text {

// This text serves the window title and also the progress window that read() opens, before the
// screen is shown as well as on each refresh.
constexpr Text caption{"Result", "查詢結果", "查询结果"};

// Each name is the key under which print_preview stores the translated caption in the report's
// values, so a renamed entry no longer reaches the layout that asks for it.
constexpr NamedText printed[] = {
    {"rep_title", {"Voucher Search Result ", "會計傳票查詢結果", "记帐凭证查询结果"}},
    {"rep_issue_at", {"Issue At:", "列印時間:", "列印时间:"}},
    {"rep_page_no", {"Page No.:", "頁碼:", "页码:"}},
    {"rep_acc_no", {"Account No.", "科目編號", "科目编号"}},
    {"rep_j_code", {"Journal Code", "傳票分類", "凭证类型"}},
    {"rep_j_no", {"Tran. No.", "交易號", "交易号"}},
    {"rep_code_no", {"Voucher No.", "會計傳票", "记帐凭证"}},
    {"rep_tr_date", {"Date", "日期"}},
    {"rep_tr_desc", {"Particular [Ctrl Doc]", "交易摘要 [控制文檔]", "交易摘要 [控制文档]"}},
    {"rep_debit", {"Debit", "借方"}},
    {"rep_credit", {"Credit", "貸方", "贷方"}},
};

} // namespace text

// The amounts are taken from save_debit and save_credit, not from the default fields of the shared
// columns.
std::vector<GridColumn> columns(const Catalogue& catalogue) {
    return {{"acc_no", catalogue.chr_acc_no, 90},
            {"acc_name", catalogue.chr_acc_name, 190},
            date_column(catalogue),
            {"refer_no", catalogue.chr_code_no, 96},
            particular_column(catalogue.chr_tr_desc + " [" + catalogue.chr_doc_no + "]"),
            debit_column(catalogue, "save_debit"),
            credit_column(catalogue, "save_credit")};
}

// The search runs inside the constructor, and the same filter serves Refresh and the printed
// heading. Grid, voucher drill-down and report all work on the one result set held in rows_.
class frmVsearch : public LineListScreen {
public:
    frmVsearch(App& app, SearchFilter filter)
        : LineListScreen(app, "frmVsearch", "grdVsearch", columns(app.catalogue)),
          filter_(std::move(filter)) {
        setWindowTitle(say(text::caption));
        cmdEditVoucher.set_caption(catalogue.cmd_edit);
        cmdRefresh.set_caption(catalogue.cmd_refresh);
        cmdClose.set_caption(catalogue.cmd_exit);
        on_key(Qt::Key_F7, cmdPrint.on_click);
        open_maximised();
        body(Down{grid, ctoolsbar{cmdEditVoucher, cmdRefresh, cmdPrint, Stretch{}, cmdClose}});
        // Comes last because an empty result makes open_on release the form, and by then the grid
        // and the buttons must be in place for the case that rows were found.
        open_on(read());
    }

private:
    std::shared_ptr<const ResultSet> read() {
        // As a local it lasts through the search and is gone before open_on can show its message.
        const frmProgress window{app, text::caption};
        // rows_ keeps the concrete type that line() needs, while the caller gets the same object
        // as a plain ResultSet. Grid row numbers therefore fit rows_ after a refresh too.
        return rows_ = std::make_shared<SearchResults>(
                   search_transactions(app.books(), filter_, locale(), window.progress()));
    }

    void refresh() override { replace_rows(read()); }

    ListedLine line(std::size_t row) const override { return rows_->line(row); }

    void print_preview() {
        // The report shares rows_, so it prints what the last read found and does not search
        // again.
        Report report{"gl_vsch", rows_, describe_search(filter_, locale())};
        for (const auto& [name, caption] : text::printed)
            report.values[name] = say(caption);
        preview(std::move(report));
    }

    SearchFilter filter_;
    std::shared_ptr<const SearchResults> rows_;
    cbutton cmdPrint{this, "cmdPrint", catalogue.cmd_print, "print", [this] { print_preview(); }};
};

} // namespace

void gl_vsch2(App& app, const SearchFilter& filter) {
    run_modal<frmVsearch>(app, filter);
}

} // namespace tavo
