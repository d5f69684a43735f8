// The movements of one account, above the whole voucher of the current one.
#include "accounts/rules/chart_upkeep.h"
#include "ledgers/rules/account_movements.h"
#include "ledgers/screens/enquiry_screens.h"
#include "ledgers/screens/line_list_screen.h"

namespace tavo {
namespace {

// Number of lines given to the upper grid; the rest of the height is left to the voucher below.
constexpr int movement_lines = 18;

std::vector<GridColumn> movement_columns(const Catalogue& catalogue) {
    return {journal_column(catalogue), number_column(catalogue),
            date_column(catalogue),    particular_column(catalogue.chr_tr_desc),
            debit_column(catalogue),   credit_column(catalogue),
            balance_column(catalogue)};
}

std::vector<GridColumn> voucher_columns(const Catalogue& catalogue) {
    return {{"acc_no", catalogue.chr_acc_no, 110},
            {"acc_name", catalogue.chr_acc_name, 230},
            particular_column(catalogue.chr_tr_desc),
            debit_column(catalogue),
            credit_column(catalogue)};
}

// Two grids in step: the upper one lists the account's movements, the lower one the voucher of the
// current movement. follow_current_line() links them, and voucher_ records which voucher the lower
// grid holds so that it is read again only when needed.
class frmViewMov : public LineListScreen {
public:
    frmViewMov(App& app, NamedAccount account, Money balance)
        : LineListScreen(app, "frmViewMov", "grdViewMov", movement_columns(app.catalogue)),
          account_(std::move(account)) {
        // The balance here is the caller's figure; after a refresh the title uses the closing
        // balance of the rows just read.
        setWindowTitle(account_caption(account_, locale(), balance));
        grid.on_move = [this] { follow_current_line(); };
        // Spare height goes to the voucher.
        grid.show_lines(movement_lines);
        // Maximum lets the grid shrink below its preferred height but not grow past it.
        grid.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
        open_maximised();
        body(Down{grid, grdViewJour, ctoolsbar{cmdEditVoucher, cmdRefresh, Stretch{}, cmdClose}});
        // Fills the lower grid for the first line, provided that open_on() reports success.
        if (open_on(read()))
            follow_current_line();
    }

private:
    std::shared_ptr<const ResultSet> read() {
        return rows_ = std::make_shared<AccountMovements>(
                   account_movements(app.books(), account_.acc_no, app.company.cosysedate, locale()));
    }

    /// The voucher stays current, on its first line.
    void refresh() override {
        // Asked before reading: once the account is no longer in use, a message is shown and the
        // screen released, with the old rows left untouched.
        if (!is_account_used(app.books(), account_.acc_no)) {
            poperror(app, no_movement_message(account_.acc_no, locale()));
            return release();
        }
        // Remembers the voucher and empties voucher_ in one step. Without the emptying,
        // follow_current_line() would take the voucher as unchanged and leave its old lines in the
        // lower grid, even after an edit.
        const std::optional<VoucherKey> voucher = std::exchange(voucher_, {});
        grid.show_rows(read());
        // Finds the voucher by its key, because its row number may have changed. With no voucher
        // before, no row is made current.
        grid.set_current_row(voucher ? rows_->first_line_of(*voucher) : std::nullopt);
        setWindowTitle(account_caption(account_, locale()) +
                       balance_caption(rows_->closing_balance(), locale()));
        focus(grid);
    }

    ListedLine line(std::size_t row) const override { return rows_->line(row); }

    void follow_current_line() {
        const std::optional<std::size_t> row = grid.current_row();
        // Without a current line the lower grid is given an empty detail, and voucher_ is cleared
        // so that the next line is read afresh.
        if (!row) {
            voucher_.reset();
            return show_detail({app.books(), locale()});
        }
        const ListedLine current = line(*row);
        // exchange() stores the new key and returns the old one. Moving between two lines of the
        // same voucher therefore causes no reading, just a move in the lower grid; an empty
        // voucher_ differs from any key.
        if (std::exchange(voucher_, current.voucher) != current.voucher)
            show_detail(voucher_detail(app.books(), current.voucher, app.company.cosysedate, locale()));
        // Done on every move, so that the lower grid points to the counterpart of the current line
        // even when the voucher stayed the same.
        grdViewJour.set_current_row(detail_->match_record(current));
    }

    // Each detail is a new object that replaces the former one whole; detail_ and the lower grid
    // share it, so match_record() gives rows that fit the grid.
    void show_detail(VoucherDetail lines) {
        detail_ = std::make_shared<VoucherDetail>(std::move(lines));
        grdViewJour.show_rows(detail_);
    }

    NamedAccount account_;
    std::shared_ptr<const AccountMovements> rows_;
    /// That of the current line, which the lower grid shows.
    std::optional<VoucherKey> voucher_;
    std::shared_ptr<const VoucherDetail> detail_;
    grdviewer grdViewJour{this, "grdViewJour", voucher_columns(catalogue)};
};

} // namespace

bool gl_vmov2(App& app, const NamedAccount& account, Money balance) {
    return run_modal<frmViewMov>(app, account, balance);
}

} // namespace tavo
