// Journal listing: criteria screen.
#include "dorvanix/controls/two_column_combo.h"
#include "dorvanix/dialogs/frm_progress.h"
#include "ledgers/screens/ledger_criteria.h"
#include "ledgers/screens/ledger_screens.h"

namespace tavo {
namespace {
namespace text {

using ledger_text::date_from;

constexpr Text caption{"General Journal Report", "日記帳明細報表", "日记帐明细报表"};
constexpr Text check_all{" Check all journal code", " 選取所有的傳票類型", " 选取所有的传票类型"};
constexpr Text number_from{"Tran No. From:", "交易號 由:", "交易号 由:"};
constexpr Text sorting{"Report Sorting", "報表排序", "报表排序"};
constexpr Text str_journalcode{"Please enter the Journal Code !", "您必須選取會計傳票類型！",
                               "您必须选择凭证分类资料！"};
constexpr Text msg_wrongtranperiod{"Please amend the Tran No. period", "請修正交易號的期間",
                                   "请修正交易号的期间"};

} // namespace text

// Lists a journal by dates or by voucher numbers. The choices depend on each other: a journal code
// fills both number lists, and a start number shortens the list of ends. numbers_ holds the chosen
// numbers, with 0 for none.
class frmJournal : public ReportScreen {
public:
    explicit frmJournal(App& app) : ReportScreen(app, "frmJournal", text::caption) {
        // The journals are listed before the handlers are set, so filling the list cannot call
        // code_chosen while no row is chosen; at would throw for index -1.
        list_journals();
        enable_range();
        chkCheckAll.on_change = [this] { cboJCode.setEnabled(!chkCheckAll.isChecked()); };
        cboJCode.on_change = [this] { code_chosen(); };
        opgRepType.on_change = [this] { enable_range(); };
        cboStartTran.on_change = [this] { start_chosen(); };
        // A text that is not a number, such as an empty one, gives 0, which offer_ends takes as no
        // end chosen.
        cboEndTran.on_change = [this] { numbers_.end = cboEndTran.currentText().toLongLong(); };
        criteria({
            Frame{catalogue.chr_rep_range, chkCheckAll,
                  Across{catalogue.chr_j_code + ":", cboJCode, disJName},
                  Across{opgRepType, Fields{{dates.start(), catalogue.chr_to, dates.end()},
                                            {cboStartTran, catalogue.chr_to, cboEndTran}}}},
            Frame{text::sorting, opgRepSorting},
        });
    }

private:
    void list_journals() {
        // The rows are added in the order of journals_, so code_chosen can use the row index to
        // look up the journal.
        for (const JournalName& journal : journals_)
            cboJCode.add_row(locale().decode(journal.j_code), locale().decode(journal.j_name));
        cboJCode.setCurrentIndex(-1);
    }

    bool by_date() const { return opgRepType.value() == 1; }

    void enable_range() {
        dates.set_enabled(by_date());
        cboStartTran.setEnabled(!by_date());
        cboEndTran.setEnabled(!by_date());
    }

    QStringList numbers_from(std::int64_t lowest) const {
        QStringList numbers;
        for (const std::int64_t number : listed_voucher_numbers(app.books(), journalcode.value(), lowest))
            numbers << QString::number(number);
        return numbers;
    }

    void code_chosen() {
        const JournalName& journal = journals_.at(cboJCode.currentIndex());
        // Stores the new code and compares the old one in a single step. Choosing the same journal
        // again returns here and keeps the chosen numbers; the first choice passes, because an
        // empty optional equals no code.
        if (std::exchange(journalcode, journal.j_code) == journal.j_code)
            return;
        disJName.set_value(journal.j_name);
        // Numbers belong to one journal, so they are cleared before offer_ends looks for the old
        // end in the new list.
        numbers_ = {};
        const QStringList all = numbers_from(0);
        cboStartTran.set_items(all);
        offer_ends(all);
    }

    void start_chosen() {
        numbers_.start = cboStartTran.currentText().toLongLong();
        offer_ends(numbers_from(numbers_.start));
    }

    /// An end that the list no longer offers stays in view and is refused at OK, rather than silently opened.
    void offer_ends(const QStringList& offered) {
        // With end 150 chosen, a new start of 120 still offers 150 and selects it again. A start
        // of 200 does not: indexOf gives -1, 150 is shown as the placeholder, and numbers_ stays
        // at 200 to 150, which run refuses.
        const QString end = numbers_.end == 0 ? QString{} : QString::number(numbers_.end);
        cboEndTran.setPlaceholderText(end);
        cboEndTran.set_items(offered, offered.indexOf(end));
    }

    /// Unlike the other reports, it looks for lines before it asks where they go.
    void run() override {
        // The range starts as the dates and is replaced below when numbers are chosen. The cast
        // needs the sorting choices to be numbered as in JournalSorting.
        JournalCriteria chosen{.range = dates.period(),
                               .sorting = static_cast<JournalSorting>(opgRepSorting.value())};
        // With all journals ticked, a code chosen earlier is ignored and j_code stays unset.
        if (!chkCheckAll.isChecked()) {
            if (!journalcode)
                return refuse(cboJCode, text::str_journalcode);
            chosen.j_code = journalcode;
            chosen.j_name = disJName.value();
        }
        if (!by_date()) {
            if (numbers_.is_reversed())
                return poperror(app, text::msg_wrongtranperiod);
            chosen.range = numbers_;
        }

        // The progress window closes at the end of this statement, before the message or the
        // question about the destination.
        std::optional<Report> report =
            journal_report(source(frmProgress{app, journal_title}.progress()), chosen);
        if (!report)
            poperror(app, catalogue.msg_none_record);
        else if (const std::optional<Destination> destination = ask_destination(app))
            send_report(app, *destination, std::move(*report));
    }

    const std::vector<JournalName> journals_ = journal_names(app.books());
    std::optional<std::string> journalcode;
    NumberRange numbers_;

    cchkbox chkCheckAll{this, "chkCheckAll", text::check_all};
    TwoColumnCombo cboJCode{this, "cboJCode", 100, 150};
    disnamefld disJName{this, "disJName"};
    coptgrp opgRepType{this, "opgRepType", {text::date_from, text::number_from}};
    DateRange dates{this};
    ccombobox cboStartTran{this, "cboStartTran", 8};
    ccombobox cboEndTran{this, "cboEndTran", 8};
    coptgrp opgRepSorting{this, "opgRepSorting", {journal_by_date, journal_by_code}};
};

} // namespace

void gl_jourl(App& app) {
    open_screen<frmJournal>(app);
}

} // namespace tavo
