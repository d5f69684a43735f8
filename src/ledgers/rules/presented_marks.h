// The working list in which an operator ticks off the lines of a bank account. It is read once, and nothing
// reaches the ledger before `save`.
#pragma once

#include "ledgers/rules/ledger_lines.h"
#include "ledgers/rules/ledger_rows.h"

namespace tavo {

/// A presented line has this `ana_code`, and its `due_date` is then the day on which the bank presented it.
constexpr std::string_view presented_code = "1";

inline bool is_marked(const LedgerLine& line) {
    return line.ana_code() == presented_code;
}

struct PresentedRows : ResultSet {
    using ResultSet::ResultSet;

    TextColumn j_code = text("j_code", 12);
    IntegerColumn j_no = integer("j_no", 6);
    DateColumn tr_date = date("tr_date");
    TextColumn tr_desc = text("tr_desc", 240);
    IntegerColumn line_no = integer("line_no", 4);
    TextColumn docno = text("docno", 16);
    MoneyColumn debit = money("debit", 17);
    MoneyColumn credit = money("credit", 17);
    /// From zero at the first row.
    MoneyColumn balance = money("balance", 17);
    DateColumn pre_date = date("pre_date");
    LogicalColumn presented = logical("presented");
    LogicalColumn is_upd = logical("is_upd");

    VoucherKey voucher(std::size_t row) const { return {std::string{get(row, j_code)}, get(row, j_no)}; }
};

/// A `row` is one of `rows()`, whether or not it is shown.
class PresentedMarks {
public:
    PresentedMarks(Books& books, std::string_view acc_no, Period period, const Locale& locale = {});

    const PresentedRows& rows() const { return rows_; }
    /// Of all ticked rows, shown or not.
    Money presented_balance() const { return presented_balance_; }
    bool is_changed() const { return is_changed_; }

    void mark(std::size_t row, Date pre_date) { change(row, true, pre_date); }
    void unmark(std::size_t row) { change(row, false, {}); }

    /// The rows that pass the filter, ascending. Each filter replaces the one before.
    const std::vector<std::size_t>& shown() const { return shown_; }
    void show_all();
    /// A row leaves this view as soon as it is changed.
    void show_unpresented();
    void show_period(Period period);

    /// The first shown row from `first_row` on whose particular holds the text, in the same case.
    std::optional<std::size_t> find(std::string_view text, std::size_t first_row = 0) const;

    /// Writes the changed rows in one transaction. Returns those that were left alone because the ledger no
    /// longer has their line with that account, those amounts and the mark that it had when it was read.
    [[nodiscard]] std::vector<std::size_t> save(Books& books) const;

private:
    void change(std::size_t row, bool presented, Date pre_date);
    void show(const std::function<bool(std::size_t row)>& passes);
    std::optional<Record> line_of(Gl& gl, std::size_t row) const;

    std::string acc_no_;
    PresentedRows rows_;
    /// Where each row's line lay when it was read, and its mark then.
    std::vector<RowNumber> gl_rows_;
    std::vector<std::pair<std::string, Date>> marks_read_;
    std::vector<std::size_t> shown_;
    bool shows_unpresented_ = false;
    Money presented_balance_;
    bool is_changed_ = false;
};

} // namespace tavo
